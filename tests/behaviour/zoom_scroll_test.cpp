// Smart zoom about the start of the selection, wheel zoom and scroll, and the cursor placed at the
// start or end of the current selection.
#include <string>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class ZoomScrollTest : public ScenarioFixture {
protected:
    // "time:moveview:seekplay" for each SetEditCurPos since the previous call.
    Strings cursorMoves() {
        Strings moves;
        for (const sim::EditCursorMove& move : simHost().editCursorMoves) {
            moves.push_back(std::to_string(move.time).substr(0, 5) + ":" + (move.moveView ? "1" : "0") + ":" +
                            (move.seekPlay ? "1" : "0"));
        }
        simHost().editCursorMoves.clear();
        return moves;
    }
    std::string cursor() { return column("project", "cursor").at(0); }
};

TEST_F(ZoomScrollTest, SmartZoomRunsAboutTheSelectionStartUntilTheUserMovesTheCursor) {
    scenario("track\nitem 1 0 60\ntime-selection 20 30\ncursor 5\n");
    commands();
    cursorMoves();
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        scenario("action OB_ZOOMIN\n");
        EXPECT_EQ(commands(), (std::vector<int>{1012}));
        EXPECT_EQ(cursorMoves(), (Strings{"20.00:1:1", "5.000:0:0"}));
        EXPECT_EQ(cursor(), "5.000000");
    }
    // The user puts the cursor elsewhere: zooms leave it there until the project changes.
    scenario("cursor 50\naction OB_ZOOMIN\naction OB_ZOOMIN\n");
    EXPECT_EQ(commands(), (std::vector<int>{1012, 1012}));
    EXPECT_TRUE(cursorMoves().empty());
    EXPECT_EQ(cursor(), "50.000000");
    // Zoom out keeps its own memory: its first run still focuses the selection.
    scenario("action OB_ZOOMOUT\n");
    EXPECT_EQ(cursorMoves(), (Strings{"20.00:1:1", "50.00:0:0"}));
    scenario("time-selection 10 12\naction OB_ZOOMIN\n");
    EXPECT_EQ(cursorMoves(), (Strings{"10.00:1:1", "50.00:0:0"}));
}

TEST_F(ZoomScrollTest, SmartZoomFocusesTheTimeSelectionThenRazorEditsThenSelectedItems) {
    const struct {
        const char* setup;
        const char* focus;
    } cases[] = {
        {"time-selection 20 30\nrazor 1 3 4\nselect items 1:1\n", "20.00:1:1"},
        {"razor 2 7 9\nrazor 1 6 8\nselect items 1:1\n", "6.000:1:1"},
        {"select items 1:2\n", "12.00:1:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup);
        startSessionOnNewState(options());
        scenario("track\ntrack\nitem 1 2 3\nitem 1 12 13\ncursor 1\n");
        cursorMoves();
        scenario(std::string(c.setup) + "action OB_ZOOMOUT\n");
        EXPECT_EQ(cursorMoves(), (Strings{c.focus, "1.000:0:0"}));
    }
}

TEST_F(ZoomScrollTest, WhilePlayingSmartZoomIsThePlainHostZoom) {
    scenario("track\nitem 1 0 60\ntime-selection 20 30\ncursor 5\ntransport play\n");
    commands();
    cursorMoves();
    scenario("action OB_ZOOMIN\naction OB_ZOOMOUT\n");
    EXPECT_EQ(commands(), (std::vector<int>{1012, 1011}));
    EXPECT_TRUE(cursorMoves().empty());
}

TEST_F(ZoomScrollTest, WheelValuesSplitAt64) {
    const struct {
        const char* action;
        int value;
        int command;
    } cases[] = {
        {"OB_ZOOMMOUSE", 64, 1011},    {"OB_ZOOMMOUSE", 63, 1012},  {"OB_ZOOMMOUSErev", 64, 1012},
        {"OB_ZOOMMOUSErev", 63, 1011}, {"OB_ZOOMMOUSE", 127, 1011}, {"OB_ZOOMMOUSE", 0, 1012},
    };
    scenario("track\n");
    commands();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.value));
        scenario(std::string("action ") + c.action + " " + std::to_string(c.value) + "\n");
        EXPECT_EQ(commands(), (std::vector<int>{c.command}));
    }
}

TEST_F(ZoomScrollTest, CursorGoesToTheStartOrEndOfTheTimeSelectionRazorEditsOrItems) {
    const struct {
        const char* setup;
        const char* action;
        std::vector<int> commands;
        const char* cursor;
    } cases[] = {
        {"time-selection 20 30\nrazor 1 3 4\n", "OB_MOVECURSOR2START", {40630}, "20.000000"},
        {"time-selection 20 30\nrazor 1 3 4\n", "OB_MOVECURSOR2END", {40631}, "30.000000"},
        {"razor 1 3 4\nrazor 2 6 9\nselect items 1:1\n", "OB_MOVECURSOR2END", {}, "9.000000"},
        {"razor 1 3 4\nrazor 2 6 9\n", "OB_MOVECURSOR2START", {}, "3.000000"},
        {"select items 1:1 2:1\n", "OB_MOVECURSOR2START", {41173}, "1.000000"},
        {"select items 1:1 2:1\n", "OB_MOVECURSOR2END", {41174}, "8.000000"},
        {"", "OB_MOVECURSOR2END", {}, "5.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setup) + c.action);
        scenario("new-project\ntrack\ntrack\nitem 1 1 2\nitem 2 7 8\ncursor 5\n" + std::string(c.setup));
        commands();
        scenario(std::string("action ") + c.action + "\n");
        EXPECT_EQ(commands(), c.commands);
        EXPECT_EQ(cursor(), c.cursor);
    }
}

TEST_F(ZoomScrollTest, SmartZoomBringsTheSelectionStartIntoTheZoomedView) {
    // The plain host zoom about the cursor at 5 s would leave 20 s out of view.
    scenario("track\nitem 1 0 60\ntime-selection 20 30\ncursor 5\naction OB_ZOOMIN\n");
    EXPECT_EQ(column("project", "zoom"), (Strings{"200.000000"}));
    const double scroll = std::stod(column("project", "scroll").at(0));
    EXPECT_LE(scroll, 20.0);
    EXPECT_GE(scroll + 1280 / 200.0, 20.0);
    EXPECT_EQ(cursor(), "5.000000");
}

TEST_F(ZoomScrollTest, ScrollMovesTheViewAndPutsTheEditCursorUnderTheMouse) {
    const struct {
        int value;
        const char* scroll;
        const char* cursor;
    } cases[] = {
        {64, "8.400000", "13.400000"}, {127, "8.400000", "13.400000"}, {63, "11.600000", "16.600000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        scenario("new-project\ntrack\nitem 1 0 60\nview scroll=10\nmouse track 1 15\n");
        commands();
        scenario("action OB_HORIONTALSCROLL " + std::to_string(c.value) + "\n");
        EXPECT_EQ(column("project", "scroll"), (Strings{c.scroll}));
        EXPECT_EQ(cursor(), c.cursor);
        EXPECT_EQ(commands(), (std::vector<int>{40513}));
    }
}

}  // namespace
}  // namespace owltest
