// Grid nudges through the loaded extension: the time selection, razor contents, selected items or the
// edit cursor, in that precedence; the wheel's direction; fade lengths by a measured grid step.
#include <string>
#include <vector>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

constexpr int kCutItems = 40699;
constexpr int kPaste = 42398;
constexpr int kCursorToStartOfItems = 41173;
constexpr int kDisableTrimBehind = 41121;

class GridNudgeTest : public ScenarioFixture {
protected:
    std::string project(const std::string& key) { return column("project", key).at(0); }
};

TEST_F(GridNudgeTest, ATimeSelectionMovesByAWholeStepWhileTheCursorMovesByTheAmount) {
    // At 60 BPM a quarter-note grid is 1 s. Razor areas and selected items stay where they are.
    const std::string setUp =
        "tempo 60\ntrack\nitem 1 4 5 selected=1\nrazor 1 6 7\ntime-selection 4 8\ncursor 4\nhost-toggle "
        "41117 1\n";
    const struct {
        const char* action;
        int value;
        const char* cursor;
        const char* start;
        const char* end;
    } cases[] = {
        {"OB_QNUDGERIGHT", 0, "4.250000", "5.000000", "9.000000"},
        {"OB_QNUDGELEFT", 0, "3.750000", "3.000000", "7.000000"},
        {"OB_NUDGERIGHT", 0, "5.000000", "5.000000", "9.000000"},
        {"OB_NUDGELEFT", 0, "3.000000", "3.000000", "7.000000"},
        {"OB_NUDGEMOUSE", 64, "3.000000", "3.000000", "7.000000"},
        {"OB_NUDGEMOUSE", 63, "5.000000", "5.000000", "9.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.value));
        startSessionOnNewState(options());
        scenario(setUp);
        commands();
        scenario(std::string("action ") + c.action + " " + std::to_string(c.value) + "\n");
        EXPECT_EQ(project("cursor"), c.cursor);
        EXPECT_EQ(project("time-start"), c.start);
        EXPECT_EQ(project("time-end"), c.end);
        EXPECT_EQ(column("items", "position"), (Strings{"4.000000"}));
        EXPECT_EQ(column("razor", "start"), (Strings{"6.000000"}));
        EXPECT_TRUE(commands().empty());
        EXPECT_EQ(undo(), (Strings{c.value ? "Nudge 0" : "Nudge -1"}));
    }
}

TEST_F(GridNudgeTest, TheTimeSelectionIsWrittenAndLoopPointsFollowOnlyWhenLinked) {
    for (bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "linked" : "not linked");
        startSessionOnNewState(options());
        scenario(std::string("tempo 60\ntime-selection 4 8\nloop 1 2\nhost-toggle 40621 ") +
                 (linked ? "1" : "0") + "\naction OB_NUDGERIGHT\n");
        EXPECT_EQ(project("time-start"), "5.000000");
        EXPECT_EQ(project("time-end"), "9.000000");
        EXPECT_EQ(project("loop-start"), linked ? "5.000000" : "1.000000");
        EXPECT_EQ(project("loop-end"), linked ? "9.000000" : "2.000000");
    }
}

TEST_F(GridNudgeTest, RazorContentsAreCutAndPastedAtTheMovedCursorBeforeSelectedItemsCount) {
    scenario("track\nitem 1 2 3\nitem 1 5 6 selected=1\nrazor 1 2 3\ncursor 0\nhost-toggle 41117 1\n");
    commands();
    scenario("action OB_NUDGERIGHT\n");
    EXPECT_EQ(commands(), (std::vector<int>{kCutItems, kPaste}));
    // 120 BPM: the grid step is 0.5 s from the areas' start.
    EXPECT_EQ(column("items", "position"), (Strings{"2.500000", "5.000000"}));
    EXPECT_EQ(column("razor", "start"), Strings{});
}

TEST_F(GridNudgeTest, SelectedItemsMoveByTheAmountAndTheCursorGoesToTheirStart) {
    scenario("track\nitem 1 2 3 selected=1\nitem 1 5 6\ncursor 0\nhost-toggle 41117 1\n");
    commands();
    scenario("action OB_QNUDGELEFT\n");
    EXPECT_EQ(column("items", "position"), (Strings{"1.875000", "5.000000"}));
    EXPECT_EQ(commands(), (std::vector<int>{kCursorToStartOfItems}));
    EXPECT_EQ(project("cursor"), "1.875000");
}

TEST_F(GridNudgeTest, WithNothingElseTheCursorMovesAndTrimBehindIsSwitchedOffWhenItWasOff) {
    for (int trimBehind : {0, 1}) {
        SCOPED_TRACE(trimBehind);
        startSessionOnNewState(options());
        scenario("track\nitem 1 2 3\ncursor 1\nhost-toggle 41117 " + std::to_string(trimBehind) + "\n");
        commands();
        scenario("action OB_NUDGELEFT\n");
        EXPECT_EQ(project("cursor"), "0.500000");
        EXPECT_EQ(column("items", "position"), (Strings{"2.000000"}));
        EXPECT_EQ(commands(), trimBehind == 0 ? std::vector<int>{kDisableTrimBehind} : std::vector<int>{});
    }
}

TEST_F(GridNudgeTest, FadesChangeByOneMeasuredGridStepAndNeverGoBelowZero) {
    const struct {
        const char* action;
        int value;
        const char* fadeIn;
        const char* fadeOut;
        bool undoPoint;
    } cases[] = {
        {"OB_NUDGEFADEINplus", 0, "0.600000", "0.200000", true},
        {"OB_NUDGEFADEINminus", 0, "0.000000", "0.200000", true},
        {"OB_NUDGEFADEOUTplus", 0, "0.100000", "0.700000", true},
        {"OB_NUDGEFADEOUTminus", 0, "0.100000", "0.000000", true},
        {"OB_NUDGEBOTHFADESplus", 0, "0.600000", "0.700000", true},
        {"OB_NUDGEBOTHFADESminus", 0, "0.000000", "0.000000", true},
        {"OB_NUDGEFADEINMOUSE", 64, "0.600000", "0.200000", false},
        {"OB_NUDGEFADEINMOUSE", 63, "0.000000", "0.200000", false},
        {"OB_NUDGEFADEOUTMOUSE", 64, "0.100000", "0.700000", false},
        {"OB_NUDGEFADEBOTHMOUSE", 62, "0.000000", "0.000000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.value));
        startSessionOnNewState(options());
        // The cursor off the grid: the step is how far the host's grid nudge goes from there.
        scenario("track\nitem 1 0 4 fadein=0.1 fadeout=0.2 selected=1\nitem 1 5 6 fadein=0.1\ncursor 1.25\n");
        scenario(std::string("action ") + c.action + " " + std::to_string(c.value) + "\n");
        EXPECT_EQ(column("items", "fadein"), (Strings{c.fadeIn, "0.100000"}));
        EXPECT_EQ(column("items", "fadeout"), (Strings{c.fadeOut, "0.000000"}));
        EXPECT_EQ(project("cursor"), "1.250000");
        EXPECT_EQ(undo(), c.undoPoint ? Strings{"Adjust Item Fade -1"} : Strings{});
    }
}

}  // namespace
}  // namespace owltest
