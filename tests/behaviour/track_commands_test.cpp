// The track commands: height steps, the height cycle, minimizing, soloing the selection, removing
// empty tracks and stepping to the next track.
#include "host/host_signatures.h"
#include "support/host_call.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class TrackCommandsTest : public ScenarioFixture {
protected:
    MediaTrack* track(int index) { return call<GetTrack>(static_cast<ReaProject*>(nullptr), index); }
    // What the command wrote, before the host applies its bounds.
    int heightOverride(int index) {
        return static_cast<int>(call<GetMediaTrackInfo_Value>(track(index), "I_HEIGHTOVERRIDE"));
    }
    std::vector<int> heightOverrides() {
        std::vector<int> heights;
        const int count = call<CountTracks>(static_cast<ReaProject*>(nullptr));
        for (int i = 0; i < count; ++i) heights.push_back(heightOverride(i));
        return heights;
    }
};

TEST_F(TrackCommandsTest, HeightStepsDoubleOrHalveUpTo600AndGoByHalfAboveIt) {
    const struct {
        const char* action;
        int height;
        int selectedResult;
        int otherResult;  // the unselected track, which starts at 601
    } cases[] = {
        {"OB_INCREASETRACKHEIGHT", 600, 1200, 601},    {"OB_INCREASETRACKHEIGHT", 601, 901, 601},
        {"OB_DECREASETRACKHEIGHT", 600, 300, 601},     {"OB_DECREASETRACKHEIGHT", 601, 400, 601},
        {"OB_DECREASETRACKHEIGHT", 1, 0, 601},         {"OB_DECREASETRACKHEIGHT", 3, 1, 601},
        {"OB_INCREASEallTRACKHEIGHT", 600, 1200, 901}, {"OB_DECREASEallTRACKHEIGHT", 601, 400, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.height));
        scenario("new-project\ntrack height=" + std::to_string(c.height) + " selected=1\ntrack height=601\n");
        commands();
        const int adjustments = simHost().trackListAdjustments;
        scenario(std::string("action ") + c.action + "\n");
        EXPECT_EQ(heightOverrides(), (std::vector<int>{c.selectedResult, c.otherResult}));
        EXPECT_EQ(simHost().trackListAdjustments, adjustments + 1);
    }
    // None of them records an undo point.
    EXPECT_TRUE(undo().empty());
}

TEST_F(TrackCommandsTest, CycleStepsTheSelectedTracksAndWrapsAbove1200WhileOthersGoTo20) {
    scenario("track height=20 selected=1\ntrack height=300\ntrack height=20 selected=1\n");
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        scenario("action OB_CYCLETRACKHEIGHTS\n");
        seen.push_back(heightOverride(0));
        EXPECT_EQ(heightOverride(1), 20);
        EXPECT_EQ(heightOverride(2), heightOverride(0));
    }
    EXPECT_EQ(seen, (std::vector<int>{40, 80, 160, 320, 640, 960, 20}));
    EXPECT_EQ(column("tracks", "height"), (Strings{"20", "20", "20"}));
}

TEST_F(TrackCommandsTest, CycleWithNoSelectedTrackSetsEveryTrackTo20) {
    scenario("track height=300\ntrack height=200\naction OB_CYCLETRACKHEIGHTS\n");
    EXPECT_EQ(heightOverrides(), (std::vector<int>{20, 20}));
}

TEST_F(TrackCommandsTest, MinimizeGivesFoldersASpacerAndOpensThem) {
    scenario(
        "track height=200\ntrack folder=1 height=200\ntrack folder=-1\ntrack folder=1\ntrack folder=-1\n"
        "set track 2 I_FOLDERCOMPACT 2\n"
        "action OB_MINIMIZEallTRACKS\n");
    EXPECT_EQ(heightOverrides(), (std::vector<int>{15, 10, 15, 10, 15}));
    std::vector<int> spacers, compact;
    for (int i = 0; i < 5; ++i) {
        spacers.push_back(static_cast<int>(call<GetMediaTrackInfo_Value>(track(i), "I_SPACER")));
        compact.push_back(static_cast<int>(call<GetMediaTrackInfo_Value>(track(i), "I_FOLDERCOMPACT")));
    }
    EXPECT_EQ(spacers, (std::vector<int>{0, 1, 0, 1, 0}));
    EXPECT_EQ(compact[1], 0);
    EXPECT_TRUE(undo().empty());
}

TEST_F(TrackCommandsTest, SoloSelectionSolosExactlyTheSelectedTracks) {
    scenario(
        "track solo=1\ntrack selected=1\ntrack solo=2\ntrack selected=1 solo=1\naction "
        "OB_SOLOSELECTEDONLY\n");
    EXPECT_EQ(column("tracks", "solo"), (Strings{"0", "1", "0", "1"}));
    scenario("select none\naction OB_SOLOSELECTEDONLY\n");
    EXPECT_EQ(column("tracks", "solo"), (Strings{"0", "0", "0", "0"}));
    EXPECT_TRUE(undo().empty());
}

TEST_F(TrackCommandsTest, NextTrackStepsFromTheLastSelectedTrackWhateverWasTouchedLast) {
    scenario("track selected=1\ntrack\ntrack selected=1\ntrack\ntrack\ntouch-track 1\n");
    commands();
    scenario("action OB_GoToNextTrackLeaveSelected\n");
    EXPECT_EQ(commands(), (std::vector<int>{40914, 40287}));
    EXPECT_EQ(column("tracks", "selected"), (Strings{"1", "0", "1", "1", "0"}));
    scenario("action OB_GoToNextTrackLeaveSelected\n");
    EXPECT_EQ(column("tracks", "selected"), (Strings{"1", "0", "1", "1", "1"}));
}

TEST_F(TrackCommandsTest, RemovingEmptyTracksKeepsTracksWithItemsOrRazorEdits) {
    scenario(
        "track Folder folder=1\ntrack Child folder=-1\ntrack Razor\ntrack Empty\ntrack Envelope\n"
        "item 2 0 1\nrazor 3 1 2\nenvelope 5 Volume visible=1\n"
        "action OB_CLEAREMPTYTRACKS\n");
    // A folder without items of its own goes, though its child holds one; envelopes keep no track.
    EXPECT_EQ(column("tracks", "name"), (Strings{"\"Child\"", "\"Razor\""}));
    EXPECT_EQ(undo(), (Strings{"Remove All Empty Tracks from Session -1"}));
    scenario("undo\n");
    EXPECT_EQ(column("tracks", "name").size(), 5u);
}

}  // namespace
}  // namespace owltest
