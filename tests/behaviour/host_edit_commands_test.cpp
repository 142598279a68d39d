// The headless host's own edit commands, run by number as the extension runs them: the trims that
// only cut against those that move an edge to the edit cursor, and the split at the edit cursor
// with and without selected items.
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class HostEditCommandsTest : public ScenarioFixture {
protected:
    // Runs a host number on the current project, as Main_OnCommand does.
    void runHost(int command) {
        ASSERT_TRUE(simHost().runAction(command)) << command;
        EXPECT_TRUE(simHost().failures.empty()) << simHost().failures.front();
    }
};

TEST_F(HostEditCommandsTest, EdgesToTheCursorMoveEitherWayWhileTrimsOfTheCursorOnlyCut) {
    // 1:1 from 2 to 6, one second into its source, sync point at 3, fades of a second; 1:2 from 8 to
    // 10 stays unselected.
    constexpr const char* kProject =
        "new-project\ntrack\n"
        "item 1 2 6 offset=1 length=20 snap=1 fadein=1 fadeout=1\nitem 1 8 10\n"
        "select items 1:1\n";
    const struct {
        int command;
        double cursor;
        const char* position;  // of 1:1 afterwards
        const char* end;
        const char* offset;
        const char* snap;
    } cases[] = {
        // 41305 Item edit: Trim left edge of item to edit cursor.
        {41305, 0.5, "0.500000", "6.000000", "-0.500000", "2.500000"},
        {41305, 3.0, "3.000000", "6.000000", "2.000000", "0.000000"},
        {41305, 6.0, "2.000000", "6.000000", "1.000000", "1.000000"},
        {41305, 7.0, "2.000000", "6.000000", "1.000000", "1.000000"},
        // 40511 Item: Trim items left of cursor.
        {40511, 0.5, "2.000000", "6.000000", "1.000000", "1.000000"},
        {40511, 3.0, "3.000000", "6.000000", "2.000000", "0.000000"},
        // 41311 Item edit: Trim right edge of item to edit cursor.
        {41311, 9.0, "2.000000", "9.000000", "1.000000", "1.000000"},
        {41311, 5.0, "2.000000", "5.000000", "1.000000", "1.000000"},
        {41311, 2.0, "2.000000", "6.000000", "1.000000", "1.000000"},
        {41311, 1.0, "2.000000", "6.000000", "1.000000", "1.000000"},
        // 40512 Item: Trim items right of cursor.
        {40512, 9.0, "2.000000", "6.000000", "1.000000", "1.000000"},
        {40512, 5.0, "2.000000", "5.000000", "1.000000", "1.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " at " + std::to_string(c.cursor));
        runText(std::string(kProject) + "cursor " + std::to_string(c.cursor) + "\n");
        runHost(c.command);
        EXPECT_EQ(column("items", "position"), (Strings{c.position, "8.000000"}));
        EXPECT_EQ(column("items", "end"), (Strings{c.end, "10.000000"}));
        EXPECT_EQ(column("takes", "offset")[0], c.offset);
        EXPECT_EQ(column("items", "snap")[0], c.snap);
        // Fades are measured from the edges and move with them.
        EXPECT_EQ(column("items", "fadein")[0], "1.000000");
        EXPECT_EQ(column("items", "fadeout")[0], "1.000000");
    }
}

TEST_F(HostEditCommandsTest, AnEdgeMovedLeftKeepsTheItemsOrderAndItsMaterialInPlace) {
    // 1:2 grows back past the start of 1:1 and becomes the first item of its track; its stretch marker
    // (in take time: 0.5 s into the item at rate 2, so at 6.5 s) keeps its project time.
    runText(
        "new-project\ntrack\n"
        "item 1 2 4\nitem 1 6 10 offset=5 playrate=2 length=20\n"
        "select items 1:2\ncursor 1\n");
    simHost().currentProject().tracks[0]->items[1]->takes[0]->stretchMarkers.push_back({1.0, 7.0});
    runHost(41305);
    EXPECT_EQ(column("items", "position"), (Strings{"1.000000", "2.000000"}));
    EXPECT_EQ(column("items", "length"), (Strings{"9.000000", "2.000000"}));
    // Five seconds earlier in project time are ten in the source at rate 2.
    EXPECT_EQ(column("takes", "offset")[0], "-5.000000");
    EXPECT_EQ(simHost().currentProject().tracks[0]->items[0]->takes[0]->stretchMarkers.at(0).position, 11.0);
}

TEST_F(HostEditCommandsTest, SplitAtTheCursorWithoutSelectionFollowsTheEditingPreference) {
    // 1:1 0-4 and 1:2 6-10 on track 1, 2:1 2-8 on track 2 (locked in one case); the cursor at 3.
    constexpr const char* kProject =
        "new-project\ntrack\ntrack\n"
        "item 1 0 4\nitem 1 6 10\nitem 2 2 8\n"
        "select tracks 2\ncursor 3\n";
    const struct {
        const char* name;
        const char* lines;
        Strings positions;  // every item afterwards, track by track
        Strings selected;
    } cases[] = {
        {"a selection: only the selected items",
         "select items 1:1\n",
         {"0.000000", "3.000000", "6.000000", "2.000000"},
         {"0", "1", "0", "0"}},
        {"none selected: every item at the cursor, on any track",
         "select none\n",
         {"0.000000", "3.000000", "6.000000", "2.000000", "3.000000"},
         {"0", "1", "0", "0", "1"}},
        {"none selected, a locked item: the others",
         "select none\nset item 2:1 C_LOCK 1\n",
         {"0.000000", "3.000000", "6.000000", "2.000000"},
         {"0", "1", "0", "0"}},
        {"none selected, the preference off: nothing",
         "select none\npreference edits-without-selection-at-cursor off\n",
         {"0.000000", "6.000000", "2.000000"},
         {"0", "0", "0"}},
        {"a selection, the preference off: the selected items",
         "select items 2:1\npreference edits-without-selection-at-cursor off\n",
         {"0.000000", "6.000000", "2.000000", "3.000000"},
         {"0", "0", "0", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runText(std::string(kProject) + c.lines);
        runHost(40759);
        EXPECT_EQ(column("items", "position"), c.positions);
        EXPECT_EQ(column("items", "selected"), c.selected);
    }
}

TEST_F(HostEditCommandsTest, ThePreferenceLineTakesOnlyItsNameAndOnOrOff) {
    EXPECT_EQ(errorOf("preference edits-without-selection-at-cursor maybe\n"),
              "test.scenario:1: a preference is on or off, not maybe");
    EXPECT_EQ(errorOf("preference ripple on\n"), "test.scenario:1: no preference ripple");
    EXPECT_EQ(errorOf("preference edits-without-selection-at-cursor\n"),
              "test.scenario:1: usage: preference edits-without-selection-at-cursor on|off");
}

}  // namespace
}  // namespace owltest
