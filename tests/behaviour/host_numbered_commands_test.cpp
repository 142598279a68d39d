// The host's numbered commands of cursors, the time selection, locking and options, run as the
// extension or the action list runs them, and the scenario lines that set host options.
#include <string>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class HostNumberedCommandsTest : public ScenarioFixture {
protected:
    std::string cursor() { return column("project", "cursor").at(0); }
    std::string timeSelection() {
        return column("project", "time-start").at(0) + "-" + column("project", "time-end").at(0);
    }
};

TEST_F(HostNumberedCommandsTest, EditCursorToMouseSnapsToTheQuarterNoteGridOnlyWhileSnappingIsOn) {
    scenario("track\ntempo 120\n");
    const struct {
        const char* lines;
        const char* cursor;
    } cases[] = {
        {"mouse track 1 1.3\nhost-action 40513", "1.300000"},   // snapping off
        {"host-toggle 1157 1\nhost-action 40513", "1.500000"},  // the nearest half second
        {"mouse track 1 1.2\nhost-action 40513", "1.000000"},
        {"host-action 40514", "1.200000"},                               // the twin never snaps
        {"tempo 90\nmouse track 1 1.4\nhost-action 40513", "1.333333"},  // 2/3 s at 90 bpm
        {"mouse none\nhost-action 40513", "1.333333"},                   // outside the view: stays
    };
    for (const auto& c : cases) {
        scenario(std::string(c.lines) + "\n");
        EXPECT_EQ(cursor(), c.cursor) << c.lines;
    }
}

TEST_F(HostNumberedCommandsTest, CursorAndTimeSelectionFollowTheSelectedItems) {
    scenario("host-toggle 40621 0\ntrack\ntrack\nitem 1 2 3\nitem 2 1 1.5\nitem 2 5 6\ncursor 4\n");
    scenario("host-action 41173\nhost-action 41174\nhost-action 40290\n");
    EXPECT_EQ(cursor(), "4.000000");  // nothing selected: nothing moves
    EXPECT_EQ(timeSelection(), "0.000000-0.000000");
    scenario("select items 1:1 2:1\nhost-action 41173\n");
    EXPECT_EQ(cursor(), "1.000000");
    scenario("host-action 41174\n");
    EXPECT_EQ(cursor(), "3.000000");
    scenario("host-action 40290\n");
    EXPECT_EQ(timeSelection(), "1.000000-3.000000");
    EXPECT_EQ(column("project", "loop-end").at(0), "0.000000");
    scenario("host-toggle 40621 1\nselect items 2:2\nhost-action 40290\n");
    EXPECT_EQ(timeSelection(), "5.000000-6.000000");
    EXPECT_EQ(column("project", "loop-start").at(0) + "-" + column("project", "loop-end").at(0),
              "5.000000-6.000000");  // linked loop points follow
}

TEST_F(HostNumberedCommandsTest, EditCursorToPlayCursorFollowsTheTransport) {
    scenario("cursor 1\nhost-action 40434\n");
    EXPECT_EQ(cursor(), "1.000000");
    scenario("transport play\nidle 1000\nhost-action 40434\n");
    EXPECT_EQ(cursor(), "2.000000");
    scenario("transport pause\nhost-action 40434\nprint commands\n");
    EXPECT_EQ(cursor(), "2.000000");
    EXPECT_EQ(commands(), std::vector<int>{});  // the transport lines run no command
}

TEST_F(HostNumberedCommandsTest, LockingCommandsChangeTheProjectsLockingState) {
    const std::string keys[] = {"enabled",        "time-selection",      "items-left-right",
                                "items-up-down",  "item-edges",          "item-fade-handles",
                                "item-envelopes", "item-stretch-markers"};
    auto locking = [&] {
        std::string state;
        for (const std::string& key : keys) state += column("locking", key).at(0);
        return state;
    };
    EXPECT_EQ(locking(), "01110000");
    const struct {
        int command;
        const char* state;
    } steps[] = {
        {40569, "11110000"}, {40595, "11111000"}, {40598, "11111100"},
        {41852, "11111101"}, {41849, "11111111"}, {40572, "10111111"},
        {40578, "10011111"}, {40581, "10001111"}, {40570, "00001111"},
    };
    for (const auto& step : steps) {
        scenario("host-action " + std::to_string(step.command) + "\n");
        EXPECT_EQ(locking(), step.state) << step.command;
    }
    std::vector<int> run;
    for (const auto& step : steps) run.push_back(step.command);
    EXPECT_EQ(commands(), run);  // each logged as run
}

TEST_F(HostNumberedCommandsTest, HostTogglesAreSetWithoutRunningOrLogging) {
    scenario("host-toggle 42307 1\nhost-toggle 1156 1\nhost-action 42307\n");
    EXPECT_EQ(commands(), std::vector<int>{42307});
    const Strings numbers = column("host-toggles", "command");
    const Strings states = column("host-toggles", "state");
    std::string on;
    for (size_t i = 0; i < numbers.size(); ++i) on += states[i] == "1" ? numbers[i] + " " : "";
    // 42307 switched on by the line, off by the command; 40621 is on in a new host.
    EXPECT_EQ(on, "1156 40621 ");
    EXPECT_EQ(numbers, (Strings{"1156", "1157", "40279", "40621", "41117", "41679", "42307"}));
}

TEST_F(HostNumberedCommandsTest, HostLinesRefuseWhatTheHostDoesNotHave) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"host-toggle 40434 1", "the host has no option toggle 40434"},
        {"host-toggle 1157 2", "a toggle is 0 or 1"},
        {"host-toggle 60000 1", "not a number of the host's own commands"},
        {"host-action 0", "not a number of the host's own commands"},
        {"host-action x", "not a whole number"},
        {"transport rewind", "usage: transport play|pause|record|stop"},
        {"clear undo", "usage: clear calls"},
        {"print stretch-markers 1:1", "no track 1"},
    };
    for (const auto& c : cases) {
        const std::string error = errorOf(std::string(c.line) + "\n");
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
    }
}

TEST_F(HostNumberedCommandsTest, ClearCallsZeroesTheCountsOfPrintCalls) {
    scenario("action OB_HOVERMODE\n");
    EXPECT_FALSE(column("calls", "name").empty());
    scenario("clear calls\n");
    EXPECT_TRUE(column("calls", "name").empty());
}

}  // namespace
}  // namespace owltest
