// The track list as the headless host shows it: row heights inside folders, spacers, deleting tracks,
// and the last touched track that 40914 and 40287 set and follow.
#include "project/arrange_view.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class TrackViewTest : public ScenarioFixture {
protected:
    MediaTrack* track(int index) { return call<GetTrack>(static_cast<ReaProject*>(nullptr), index); }
    double height(int index) { return call<GetMediaTrackInfo_Value>(track(index), "I_TCPH"); }
};

TEST_F(TrackViewTest, GoToNextTrackStartsFromTheLastTouchedTrackAndLeavesTheOthersSelected) {
    scenario("track\ntrack\ntrack\ntrack\nselect tracks 1 3\ntouch-track 3\nhost-action 40914\n");
    EXPECT_EQ(column("tracks", "touched"), (Strings{"1", "0", "0", "0"}));
    scenario("host-action 40287\n");
    EXPECT_EQ(column("tracks", "selected"), (Strings{"1", "1", "1", "0"}));
    EXPECT_EQ(column("tracks", "touched"), (Strings{"0", "1", "0", "0"}));
    EXPECT_EQ(call<GetLastTouchedTrack>(), track(1));
    scenario("host-action 40287\nhost-action 40287\n");
    EXPECT_EQ(column("tracks", "selected"), (Strings{"1", "1", "1", "1"}));
    const std::string changes = column("project", "changes").at(0);
    scenario("host-action 40287\n");  // from the last track: nothing
    EXPECT_EQ(column("tracks", "touched"), (Strings{"0", "0", "0", "1"}));
    EXPECT_EQ(column("project", "changes").at(0), changes);
    // Nothing touched: the first track; a deleted touched track is touched no more.
    scenario("new-project\ntrack\ntrack\nhost-action 40287\n");
    EXPECT_EQ(column("tracks", "selected"), (Strings{"1", "0"}));
    call<DeleteTrack>(track(0));
    EXPECT_EQ(call<CountTracks>(static_cast<ReaProject*>(nullptr)), 1);
    EXPECT_EQ(call<GetLastTouchedTrack>(), nullptr);
    call<DeleteTrack>(call<GetMasterTrack>(static_cast<ReaProject*>(nullptr)));
    EXPECT_NE(call<GetMasterTrack>(static_cast<ReaProject*>(nullptr)), nullptr);
}

TEST_F(TrackViewTest, RowsInsideCollapsedFoldersAreSmallerOrHiddenAndGoToNextTrackPassesHiddenOnes) {
    scenario(
        "track folder=1 height=200\ntrack height=100\ntrack folder=-1\ntrack folder=1\ntrack folder=-1\n"
        "track\n");
    EXPECT_EQ(column("tracks", "height"), (Strings{"200", "100", "80", "80", "80", "80"}));
    scenario("set track 1 I_FOLDERCOMPACT 1\nset track 4 I_FOLDERCOMPACT 2\n");
    EXPECT_EQ(height(0), 200);  // the folder itself keeps its height
    EXPECT_EQ(height(1), sim::kCollapsedRowHeight);
    EXPECT_EQ(height(4), 0);
    EXPECT_EQ(height(5), 80);
    scenario("touch-track 4\nhost-action 40287\n");
    EXPECT_EQ(column("tracks", "touched").at(5), "1");
}

TEST_F(TrackViewTest, ASpacerOpensAGapAboveItsTrackThatNoTrackOwns) {
    scenario("track\ntrack\nset track 2 I_SPACER 1\n");
    sim::Project& project = simHost().currentProject();
    const sim::ArrangeArea& area = simHost().desktop.arrange;
    const sim::ArrangeView& view = project.view.arrange;
    const int second = sim::rowTop(project, area, view, *project.tracks[1]);
    EXPECT_EQ(second, area.top + 80 + sim::kSpacerHeight);
    const int x = area.left + 10;
    EXPECT_EQ(sim::pointAt(project, area, view, x, area.top + 79, true).track, project.tracks[0].get());
    EXPECT_EQ(sim::pointAt(project, area, view, x, area.top + 80, true).track, nullptr);
    EXPECT_EQ(sim::pointAt(project, area, view, x, second, true).track, project.tracks[1].get());
    EXPECT_EQ(column("tracks", "spacer"), (Strings{"0", "1"}));
}

}  // namespace
}  // namespace owltest
