// The arrange view of each project: the host's zoom steps about the edit or play cursor, scrolling
// as a control surface does, and the project length; and the host's clearing commands.
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class ArrangeViewTest : public ScenarioFixture {
protected:
    std::string view() { return column("project", "zoom").at(0) + "@" + column("project", "scroll").at(0); }
};

TEST_F(ArrangeViewTest, ZoomStepsKeepTheEditCursorOrThePlayCursorInPlace) {
    scenario("track\nitem 1 0 1\ncursor 5\n");
    const std::string changes = column("project", "changes").at(0);
    const struct {
        const char* lines;
        const char* view;  // zoom @ scroll
    } steps[] = {
        {"host-action 1012", "200.000000@2.500000"},  // 5 s stays 500 pixels in
        {"host-action 1011", "100.000000@0.000000"},
        {"host-action 1011", "50.000000@0.000000"},  // the view starts no earlier than 0
        // Playing: about the play cursor, at 7 s after two seconds.
        {"view zoom=100 scroll=0\ntransport play\nidle 2000\nhost-action 1012", "200.000000@3.500000"},
        // A cursor out of view comes to the middle of it.
        {"transport stop\ncursor 100\nhost-action 1012", "400.000000@98.400000"},
    };
    for (const auto& step : steps) {
        scenario(std::string(step.lines) + "\n");
        EXPECT_EQ(view(), step.view) << step.lines;
    }
    scenario("project-tab add\n");
    EXPECT_EQ(view(), "100.000000@0.000000");  // each tab has its own view
    scenario("project-tab select 1\nhost-action 1011\n");
    EXPECT_EQ(view(), "200.000000@96.800000");
    EXPECT_EQ(column("projects", "dirty").at(0), "1");  // the item, not the view
}

TEST_F(ArrangeViewTest, ControlSurfaceScrollMovesByStepsWithinTheProject) {
    scenario("view zoom=100 scroll=10\n");
    call<CSurf_OnScroll>(20, 0);
    EXPECT_EQ(view(), "100.000000@11.600000");
    call<CSurf_OnScroll>(-20, 0);
    call<CSurf_OnScroll>(-200, 0);
    EXPECT_EQ(view(), "100.000000@0.000000");
    // Down the track list no further than its end: 20 rows of 80 in a view 720 high.
    for (int i = 0; i < 20; ++i) scenario("track\n");
    call<CSurf_OnScroll>(0, 10);
    EXPECT_EQ(simHost().currentProject().view.arrange.scrollY, 80);
    call<CSurf_OnScroll>(0, 1000);
    EXPECT_EQ(simHost().currentProject().view.arrange.scrollY, 1600 - 720);
    call<CSurf_OnScroll>(0, -1000);
    EXPECT_EQ(simHost().currentProject().view.arrange.scrollY, 0);
}

TEST_F(ArrangeViewTest, ProjectLengthIsTheLatestItemEnd) {
    EXPECT_EQ(call<GetProjectLength>(static_cast<ReaProject*>(nullptr)), 0.0);
    scenario("track\ntrack\nitem 1 0 10\nitem 1 2 3\nitem 2 4 6\n");
    EXPECT_EQ(call<GetProjectLength>(static_cast<ReaProject*>(nullptr)), 10.0);
    EXPECT_EQ(column("project", "length").at(0), "10.000000");
}

TEST_F(ArrangeViewTest, ClearingCommandsRemoveTheTimeSelectionLoopAndRazorAreas) {
    scenario("track\ntrack\ntime-selection 1 2\nloop 3 4\nrazor 1 1 2\nrazor 2 5 6\nhost-action 40020\n");
    EXPECT_EQ(column("project", "time-end").at(0), "0.000000");
    EXPECT_EQ(column("project", "loop-end").at(0), "0.000000");
    EXPECT_EQ(column("razor", "track").size(), 2u);
    const std::string changes = column("project", "changes").at(0);
    scenario("host-action 42406\n");
    EXPECT_TRUE(column("razor", "track").empty());
    EXPECT_NE(column("project", "changes").at(0), changes);
    scenario("host-action 42025\n");
    EXPECT_EQ(commands(), (std::vector<int>{40020, 42406, 42025}));
}

}  // namespace
}  // namespace owltest
