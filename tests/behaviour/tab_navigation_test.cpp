// Tab navigation: stepping the edit cursor to item, fade and razor edges of the considered tracks
// or to transients, shift-tab growing a razor area or the loop range, and stepping to the points of
// the selected envelope.
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class TabNavigationTest : public ScenarioFixture {
protected:
    // The edit cursor after each of `presses` runs of the action.
    Strings visits(const std::string& action, int presses) {
        Strings cursors;
        for (int i = 0; i < presses; ++i) {
            scenario("action " + action + "\n");
            cursors.push_back(column("project", "cursor").at(0));
        }
        return cursors;
    }
    std::string cursor() { return column("project", "cursor").at(0); }
};

TEST_F(TabNavigationTest, TabStopsAtItemEdgesOfTheSelectedTracksOnly) {
    scenario(
        "track selected=1\ntrack\ntrack selected=1\n"
        "item 1 2 3\nitem 2 4 4.5\nitem 3 5 6\nitem 2 7 8\n");
    EXPECT_EQ(visits("OB_TABRIGHT", 5),
              (Strings{"2.000000", "3.000000", "5.000000", "6.000000", "8.000000"}));
    // At the project's end nothing moves.
    EXPECT_EQ(visits("OB_TABRIGHT", 1), (Strings{"8.000000"}));
    EXPECT_EQ(visits("OB_TABLEFT", 5), (Strings{"6.000000", "5.000000", "3.000000", "2.000000", "0.000000"}));
    // With no track selected every track's items are stops.
    scenario("select none\ncursor 3\n");
    EXPECT_EQ(visits("OB_TABRIGHT", 3), (Strings{"4.000000", "4.500000", "5.000000"}));
    EXPECT_EQ(undo(), Strings{});
}

TEST_F(TabNavigationTest, WithNothingToStopAtTabGoesToTheProjectEndOrToZero) {
    scenario("track selected=1\ntrack\nitem 2 9 10\ncursor 2\n");
    EXPECT_EQ(visits("OB_TABRIGHT", 1), (Strings{"10.000000"}));
    scenario("cursor 12\n");
    EXPECT_EQ(visits("OB_TABRIGHT", 1), (Strings{"12.000000"}));
    EXPECT_EQ(visits("OB_TABLEFT", 1), (Strings{"0.000000"}));
}

TEST_F(TabNavigationTest, RazorEdgesOfEveryTrackAreStopsOnceASelectedTrackCarriesAnArea) {
    scenario("track selected=1\ntrack\nitem 1 5 6\nrazor 2 1 2\n");
    EXPECT_EQ(visits("OB_TABRIGHT", 1), (Strings{"5.000000"}));
    scenario("cursor 0\nrazor 1 3 4\n");
    EXPECT_EQ(visits("OB_TABRIGHT", 5),
              (Strings{"1.000000", "2.000000", "3.000000", "4.000000", "5.000000"}));
    EXPECT_EQ(visits("OB_TABLEFT", 2), (Strings{"4.000000", "3.000000"}));
}

TEST_F(TabNavigationTest, TabToFadeAddsFadeEdgesAndOnlyPositiveAutomaticFades) {
    scenario("track\nitem 1 4 8 fadein=1 fadeout=0.5\nitem 1 10 12 fadein-auto=0.25\n");
    EXPECT_EQ(visits("OB_TABRIGHT", 4), (Strings{"4.000000", "8.000000", "10.000000", "12.000000"}));
    scenario("action OB_TAB2FADE\ncursor 0\n");
    // The automatic fades the host reports as -1 (none) add no stops at 3 s and 9 s.
    EXPECT_EQ(visits("OB_TABRIGHT", 6),
              (Strings{"4.000000", "5.000000", "7.500000", "8.000000", "10.000000", "10.250000"}));
}

TEST_F(TabNavigationTest, TabToTransientSearchesTheSelectedTracksAndKeepsTheItemSelection) {
    scenario(
        "track selected=1\ntrack\ntrack selected=1\n"
        "item 1 0 1\nitem 2 0 1 selected=1\nitem 3 0 1\nitem 3 2 3 selected=1\n"
        "action OB_TAB2TRANSIENT\n");
    commands();
    scenario("action OB_TABRIGHT\naction OB_TABLEFT\n");
    EXPECT_EQ(commands(), (std::vector<int>{40375, 40376}));
    EXPECT_EQ(column("items", "selected"), (Strings{"0", "1", "0", "1"}));
}

TEST_F(TabNavigationTest, TabToTransientFindsTheTransientsOfTheSelectedTracksItemsOnly) {
    // Each item plays its own file. The selected item of the unselected track 2 is not searched; the
    // unselected item of the selected track 3 is.
    scenario(
        "track selected=1\ntrack\ntrack selected=1\n"
        "item 1 0 2 file=a.wav\nitem 2 0 2 file=b.wav selected=1\nitem 3 4 6 file=c.wav\n"
        "transients 1:1 1.5\ntransients 2:1 0.5\ntransients 3:1 0.25\n"
        "action OB_TAB2TRANSIENT\ncursor 0\n");
    EXPECT_EQ(visits("OB_TABRIGHT", 3), (Strings{"1.500000", "4.250000", "4.250000"}));
    EXPECT_EQ(visits("OB_TABLEFT", 2), (Strings{"1.500000", "1.500000"}));
    EXPECT_EQ(column("items", "selected"), (Strings{"0", "1", "0"}));
    // With no track selected no item is searched, as written: the cursor stays.
    scenario("select tracks\nselect items 2:1\ncursor 0\n");
    EXPECT_EQ(visits("OB_TABRIGHT", 1), (Strings{"0.000000"}));
}

TEST_F(TabNavigationTest, ShiftTabMarksFromTheCursorToTheNextStopOnTheSelectedTracks) {
    const struct {
        bool cursorStays;
        const char* cursor;
    } cases[] = {{false, "3.000000"}, {true, "1.000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursorStays);
        startSessionOnNewState(options());
        scenario("track selected=1\ntrack\nitem 1 3 4\nitem 2 2 5\ncursor 1\n");
        if (c.cursorStays) scenario("action OB_SHIFTTABMOVESCURSOR\n");
        scenario("action OB_SHIFTTABRIGHT\n");
        EXPECT_EQ(column("razor", "track"), (Strings{"1"}));
        EXPECT_EQ(column("razor", "start"), (Strings{"1.000000"}));
        EXPECT_EQ(column("razor", "end"), (Strings{"3.000000"}));
        EXPECT_EQ(cursor(), c.cursor);
        // The next press grows the area to the next stop.
        scenario("action OB_SHIFTTABRIGHT\n");
        EXPECT_EQ(column("razor", "start"), (Strings{"1.000000"}));
        EXPECT_EQ(column("razor", "end"), (Strings{"4.000000"}));
        EXPECT_EQ(cursor(), c.cursorStays ? "1.000000" : "4.000000");
    }
}

TEST_F(TabNavigationTest, ShiftTabLeftGrowsAnAreaTowardTheStart) {
    scenario("track selected=1\nitem 1 1 2\nitem 1 3 4\ncursor 5\naction OB_SHIFTTABLEFT\n");
    EXPECT_EQ(column("razor", "start"), (Strings{"4.000000"}));
    EXPECT_EQ(column("razor", "end"), (Strings{"5.000000"}));
    scenario("action OB_SHIFTTABLEFT\naction OB_SHIFTTABLEFT\n");
    EXPECT_EQ(column("razor", "start"), (Strings{"2.000000"}));
    EXPECT_EQ(column("razor", "end"), (Strings{"5.000000"}));
    EXPECT_EQ(cursor(), "2.000000");
}

TEST_F(TabNavigationTest, ShiftTabWithoutASelectedTrackGrowsTheLoopRange) {
    scenario("track\nitem 1 3 4\nitem 1 6 7\ncursor 1\naction OB_SHIFTTABRIGHT\n");
    EXPECT_EQ(column("project", "loop-start"), (Strings{"1.000000"}));
    EXPECT_EQ(column("project", "loop-end"), (Strings{"3.000000"}));
    EXPECT_TRUE(column("razor", "start").empty());
    // The time selection's start is the fixed end while no area exists.
    scenario("time-selection 0.5 0.75\naction OB_SHIFTTABRIGHT\n");
    EXPECT_EQ(column("project", "loop-start"), (Strings{"0.500000"}));
    EXPECT_EQ(column("project", "loop-end"), (Strings{"4.000000"}));
}

TEST_F(TabNavigationTest, ShiftTabWithATimeSelectionUsesItsEdgeAsTheFixedEnd) {
    scenario(
        "track selected=1\nitem 1 3 4\nitem 1 6 7\ntime-selection 0.5 5\ncursor 5\naction OB_SHIFTTABLEFT\n");
    EXPECT_EQ(column("razor", "start"), (Strings{"4.000000"}));
    EXPECT_EQ(column("razor", "end"), (Strings{"5.000000"}));
    scenario("razor-text 1 \"\"\ncursor 2\naction OB_SHIFTTABRIGHT\n");
    EXPECT_EQ(column("razor", "start"), (Strings{"0.500000"}));
    EXPECT_EQ(column("razor", "end"), (Strings{"3.000000"}));
}

TEST_F(TabNavigationTest, PointSteppingVisitsTheEnvelopeAndItsAutomationItems) {
    scenario(
        "track\nitem 1 0 20\n"
        "point 1 Volume 2 1\npoint 1 Volume 6 1\n"
        "automation-item 1 Volume 3 2\npoint 1 Volume 4 0.5 item=1\n"
        "select envelope 1 Volume\n");
    EXPECT_EQ(visits("OB_TABpointRIGHT", 4), (Strings{"2.000000", "4.000000", "6.000000", "20.000000"}));
    EXPECT_EQ(visits("OB_TABpointLEFT", 4), (Strings{"6.000000", "4.000000", "2.000000", "0.000000"}));
}

TEST_F(TabNavigationTest, PointSteppingPutsTakeEnvelopePointsAtTheirProjectTime) {
    // The take plays at twice the rate: its point at 2 s of take time sounds 1 s into the item.
    scenario(
        "track\nitem 1 10 20 playrate=2\npoint 1:1 Volume 2 1\npoint 1:1 Volume 8 1\n"
        "select envelope 1:1 Volume\ncursor 0\n");
    EXPECT_EQ(visits("OB_TABpointRIGHT", 2), (Strings{"11.000000", "14.000000"}));
    EXPECT_EQ(visits("OB_TABpointLEFT", 1), (Strings{"11.000000"}));
}

TEST_F(TabNavigationTest, PointSteppingWithoutASelectedEnvelopeDoesNothing) {
    scenario(
        "track\nitem 1 0 20\npoint 1 Volume 2 1\ncursor 5\naction OB_TABpointRIGHT\naction "
        "OB_TABpointLEFT\n");
    EXPECT_EQ(cursor(), "5.000000");
}

}  // namespace
}  // namespace owltest
