// The razor edit links tick by tick: razor edits spread over folders, with the host's item grouping
// on and off, the item selection following the razor edits, and the ticks going idle once the links
// have settled.
#include <numeric>

#include "link_modes_fixture.h"

namespace owltest {
namespace {

// Track 2 opens a folder holding 3 and the folder 4, which holds 5; tracks 1 and 6 are top level.
// Items 1:1 (0 to 4), 1:2 (6 to 10), 3:1 (2 to 8), 6:1 (0 to 10).
constexpr const char* kFolders =
    "new-project\ntrack\ntrack folder=1\ntrack\ntrack folder=1\ntrack folder=-2\ntrack\n"
    "item 1 0 4\nitem 1 6 10\nitem 3 2 8\nitem 6 0 10\nenvelope 6 Volume\n";

constexpr const char* kA = "1 2";
constexpr const char* kB = "5 6";

class RazorLinksTest : public LinkModesTest {
protected:
    // The folder project with razor texts set on it after a first tick, and the ticks that follow.
    Strings spread(bool grouping, const Strings& texts) {
        startSessionOnNewState(options());
        scenario(std::string(kFolders) + "host-toggle 1156 " + (grouping ? "1" : "0") + "\n");
        modes({"OB_LINKRAZOR2FOLDER"});
        scenario("tick\n");
        for (size_t i = 0; i < texts.size(); ++i) {
            if (!texts[i].empty())
                scenario("razor-text " + std::to_string(i + 1) + " \"" + texts[i] + "\"\n");
        }
        scenario("tick 2\n");
        return razorTexts();
    }

    long callsOfOneTick() {
        simHost().calls.clear();
        scenario("tick\n");
        return std::accumulate(simHost().calls.begin(), simHost().calls.end(), 0L,
                               [](long sum, const auto& entry) { return sum + entry.second; });
    }
};

TEST_F(RazorLinksTest, FolderTracksSpreadTheirAreasDownAndWithGroupingAFolderSharesThem) {
    const struct {
        bool grouping;
        Strings before;
        Strings after;
    } cases[] = {
        {false, {"", kA}, {"", kA, kA, kA, kA, ""}},
        {false, {"", "", kA}, {"", "", kA, "", "", ""}},
        {false, {"", kA, kB}, {"", kA, kA, kA, kA, ""}},
        {false, {"", "", "", kA}, {"", "", "", kA, kA, ""}},
        {false, {kA, "", "", "", "", kB}, {kA, "", "", "", "", kB}},
        // The folder track itself is not written; an area inside a folder reaches its whole folder.
        {true, {"", "", kA}, {"", "", kA, kA, kA, ""}},
        {true, {"", "", "", "", kA}, {"", "", "", "", kA, ""}},
        {true, {"", kB, kA}, {"", kB, kB, kB, kB, ""}},
        {true, {kA, "", "", "", "", kB}, {kA, "", "", "", "", kB}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.before) + (c.grouping ? " grouping on" : " grouping off"));
        EXPECT_EQ(spread(c.grouping, c.before), c.after);
    }
}

TEST_F(RazorLinksTest, SwitchingItemGroupingAloneRunsTheFolderLink) {
    EXPECT_EQ(spread(false, {"", "", kA}), (Strings{"", "", kA, "", "", ""}));
    const int changes = this->changes();
    scenario("host-toggle 1156 1\ntick\n");
    EXPECT_EQ(razorTexts(), (Strings{"", "", kA, kA, kA, ""}));
    EXPECT_GT(this->changes(), changes);
}

TEST_F(RazorLinksTest, WithTrackLinkOnTheSpreadAreasSelectTheirTracks) {
    scenario(kFolders);
    modes({"OB_LINKRAZOR2FOLDER", "OB_LINKTRACKEDIT"});
    scenario("select tracks 6\ntick\nrazor-text 2 \"1 2\"\ntick 3\n");
    EXPECT_EQ(selectedTracks(), (Strings{"2", "3", "4", "5"}));
}

TEST_F(RazorLinksTest, ItemSelectionIsExactlyTheItemsUnderMediaLaneAreas) {
    scenario(std::string(kFolders) + "select items 6:1\n");
    modes({"OB_LINKRAZORITEMS"});
    scenario("tick\nrazor 1 3 7\nrazor 3 1 3\nrazor 6 1 9 Volume\ntick\n");
    EXPECT_EQ(selectedItems(), (Strings{"1:1", "1:2", "3:1"}));
    // Removing every razor edit leaves the selection as it was.
    scenario("razor-text 1 \"\"\nrazor-text 3 \"\"\nrazor-text 6 \"\"\ntick 2\n");
    EXPECT_EQ(selectedItems(), (Strings{"1:1", "1:2", "3:1"}));
}

TEST_F(RazorLinksTest, AfterAChangeWithoutRazorEditsTheItemLinkGoesIdle) {
    scenario(kFolders);
    modes({"OB_LINKRAZORITEMS"});
    scenario("tick\ntrack\ntick\n");
    EXPECT_EQ(callsOfOneTick(), 1);
    EXPECT_EQ(simHost().calls.at("GetProjectStateChangeCount"), 1);
}

TEST_F(RazorLinksTest, WithTheDefaultModesAndAreasOnSeveralTracksTheTicksGoIdle) {
    for (const bool grouping : {false, true}) {
        SCOPED_TRACE(grouping);
        startSessionOnNewState(options());
        scenario(std::string(kFolders) + "host-toggle 1156 " + (grouping ? "1" : "0") + "\ntick\n");
        scenario("razor 1 3 7\nrazor 3 1 3\nrazor 6 2 4\nselect tracks 4\ntick 3\n");
        const int settled = changes();
        scenario("tick 10\n");
        EXPECT_EQ(changes(), settled);
        // One or two host calls per mode: the play state, and the change count (and item grouping); the
        // envelope display asks for the last touched FX parameter.
        EXPECT_EQ(callsOfOneTick(), 6);
        EXPECT_EQ(selectedItems(), (Strings{"1:1", "1:2", "3:1", "6:1"}));
    }
}

}  // namespace
}  // namespace owltest
