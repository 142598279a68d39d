// The link modes of the options family, tick by tick: track selection with razor edits and items,
// time selection and edit cursor with the selections, edit cursor with play cursor and mouse.
#include "link_modes_fixture.h"

namespace owltest {
namespace {

// Six tracks; items 2:1 (1 to 3) and 5:1 (4 to 6).
constexpr const char* kSixTracks =
    "new-project\ntrack\ntrack\ntrack\ntrack\ntrack\ntrack\n"
    "item 2 1 3\nitem 5 4 6\n";

using OptionLinksTest = LinkModesTest;

TEST_F(OptionLinksTest, TheFirstTickOfAChangeCountModeOnlyRemembers) {
    for (const char* mode : {"OB_LINKTRACKEDIT", "OB_LINKRAZOR2TIMESEL", "OB_LINKCURSORTOSELECTION"}) {
        SCOPED_TRACE(mode);
        startSession(options());
        scenario(std::string(kSixTracks) + "cursor 9\nrazor 3 2 4\nselect items 5:1\n");
        modes({mode});
        scenario("tick\n");
        EXPECT_EQ(selectedTracks(), Strings{});
        EXPECT_EQ(projectValue("time-end"), "0.000000");
        EXPECT_EQ(projectValue("cursor"), "9.000000");
        EXPECT_EQ(commands(), std::vector<int>{});
    }
}

TEST_F(OptionLinksTest, TrackSelectionFollowsRazorEditsAndTheLastOneRemovedUnselectsAll) {
    scenario(kSixTracks);
    modes({"OB_LINKTRACKEDIT"});
    scenario("select tracks 1\ntick\nrazor 3 1 2\nrazor 4 1 2\ntick\n");
    EXPECT_EQ(selectedTracks(), (Strings{"3", "4"}));
    scenario("razor-text 3 \"\"\ntick\n");
    EXPECT_EQ(selectedTracks(), Strings{"4"});
    scenario("razor-text 4 \"\"\ntick\n");
    EXPECT_EQ(selectedTracks(), Strings{});
}

TEST_F(OptionLinksTest, SelectingOtherTracksMovesTheTopmostRazorTracksAreasOntoThem) {
    scenario(kSixTracks);
    modes({"OB_LINKTRACKEDIT"});
    scenario("tick\nrazor 3 1 2\nrazor 3 4 5\nrazor 5 7 8\ntick\n");
    EXPECT_EQ(selectedTracks(), (Strings{"3", "5"}));
    const std::string areas = razorTexts()[2];
    scenario("select tracks 6\ntick\n");
    EXPECT_EQ(razorTexts(), (Strings{"", "", "", "", "", areas}));
    EXPECT_EQ(selectedTracks(), Strings{"6"});
    // The next tick settles what the move changed, and then the ticks are idle.
    scenario("tick\n");
    const int settled = changes();
    scenario("tick 3\n");
    EXPECT_EQ(changes(), settled);
    EXPECT_EQ(selectedTracks(), Strings{"6"});
    EXPECT_EQ(razorTexts()[5], areas);
    // Unselecting every track leaves the razor edits where they are.
    scenario("select none\ntick 2\n");
    EXPECT_EQ(razorTexts()[5], areas);
    EXPECT_EQ(selectedTracks(), Strings{});
}

TEST_F(OptionLinksTest, WithoutRazorEditsSelectedItemsSelectTheirTracksAndHandSelectionsStay) {
    scenario(kSixTracks);
    modes({"OB_LINKTRACKEDIT"});
    scenario("select tracks 1\ntick\nselect items 2:1 5:1\ntick\n");
    EXPECT_EQ(selectedTracks(), (Strings{"2", "5"}));
    scenario("select tracks 1 3\ntick 2\n");
    EXPECT_EQ(selectedTracks(), (Strings{"1", "3"}));
}

TEST_F(OptionLinksTest, TimeSelectionSpansEveryRazorEditOrElseTheSelectedItems) {
    scenario(kSixTracks);
    modes({"OB_LINKRAZOR2TIMESEL"});
    scenario("tick\nrazor 1 5 6\nrazor 3 0.5 2\ntick\n");
    EXPECT_EQ(projectValue("time-start") + " " + projectValue("time-end"), "0.500000 6.000000");
    EXPECT_EQ(commands(), std::vector<int>{});
    scenario("razor-text 1 \"\"\nrazor-text 3 \"\"\nselect items 2:1 5:1\ntick\n");
    EXPECT_EQ(commands(), std::vector<int>{40290});
    EXPECT_EQ(projectValue("time-start") + " " + projectValue("time-end"), "1.000000 6.000000");
    // Nothing changed since: the next ticks do nothing.
    scenario("tick 3\n");
    EXPECT_EQ(commands(), std::vector<int>{});
}

TEST_F(OptionLinksTest, EditCursorGoesToTheStartOfTheTimeSelectionRazorEditsOrItemsOnlyWhileStopped) {
    const struct {
        const char* lines;
        std::vector<int> commands;
        const char* cursor;
    } cases[] = {
        {"time-selection 3 4\nrazor 1 0.5 1\n", {40630}, "3.000000"},
        {"razor 1 5 6\nrazor 4 2.5 3\nselect items 2:1\n", {}, "2.500000"},
        {"select items 5:1\n", {41173}, "4.000000"},
        {"", {}, "9.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        startSession(options());
        scenario(kSixTracks);
        modes({"OB_LINKCURSORTOSELECTION"});
        scenario(std::string("cursor 9\ntick\n") + c.lines + "track\ntick\n");
        EXPECT_EQ(commands(), c.commands);
        EXPECT_EQ(projectValue("cursor"), c.cursor);
    }
    // During playback selections change and the cursor stays.
    startSession(options());
    scenario(kSixTracks);
    modes({"OB_LINKCURSORTOSELECTION"});
    scenario("cursor 9\ntick\ntransport play\ntime-selection 3 4\nidle 200\n");
    EXPECT_EQ(commands(), std::vector<int>{});
    EXPECT_EQ(projectValue("cursor"), "9.000000");
    // Stopped again, the change seen during playback is acted on.
    scenario("transport stop\ntick\n");
    EXPECT_EQ(projectValue("cursor"), "3.000000");
}

TEST_F(OptionLinksTest, EditInsertionMovesTheCursorOncePerPlayStateChange) {
    scenario("new-project\ntrack\nconfig playrate 0.5\ncursor 2\n");
    modes({"OB_EDITINSERTION"});
    const struct {
        const char* lines;
        const char* cursor;
    } steps[] = {
        {"tick", "2.000000"},  // remembers: stopped
        {"transport play\nwait 1000\ntick",
         "2.500000"},                       // the play position on the first tick after the start
        {"wait 1000\ntick 5", "2.500000"},  // not while it keeps playing
        {"wait 1000\ntransport pause\ntick", "3.500000"},  // paused where it plays
        {"transport pause\nwait 1000\ntick", "4.000000"},  // playing again
        {"wait 1000\ntransport stop\ntick", "4.000000"},   // stopped: the play position is the edit cursor
    };
    for (const auto& step : steps) {
        scenario(std::string(step.lines) + "\n");
        EXPECT_EQ(projectValue("cursor"), step.cursor) << step.lines;
    }
}

TEST_F(OptionLinksTest, PlayCursorAndMouseLinksRunTheirHostCommand) {
    scenario("new-project\ntrack\ncursor 1\n");
    modes({"OB_LINKPLAYEDIT"});
    scenario("tick 2\n");
    EXPECT_EQ(commands(), std::vector<int>{});
    scenario("transport play\nwait 500\ntick 2\n");
    EXPECT_EQ(commands(), (std::vector<int>{40434, 40434}));
    EXPECT_EQ(projectValue("cursor"), "1.500000");
    scenario("transport pause\ntick\n");
    EXPECT_EQ(commands(), std::vector<int>{40434});
    scenario("transport stop\ntick\n");
    EXPECT_EQ(commands(), std::vector<int>{});

    modes({"OB_LINKEDITANDMOUSE"});
    scenario("tick 3\n");
    EXPECT_EQ(commands(), (std::vector<int>{40513, 40513, 40513}));
}

}  // namespace
}  // namespace owltest
