// The project family: half-speed playback once, saving the dirty projects, closing all projects
// with the current one last, and the smart clear cascade.
#include "host/host_signatures.h"
#include "support/host_call.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class ProjectActionsTest : public ScenarioFixture {
protected:
    std::string project(const std::string& key) { return column("project", key).at(0); }
    size_t timers() { return simHost().registrations.timers().size(); }
};

TEST_F(ProjectActionsTest, HalfSpeedPlaysAtHalfRateAndRestoresTheRateWhenStopped) {
    for (const char* rate : {"1.000000", "0.750000"}) {
        SCOPED_TRACE(rate);
        scenario(std::string("new-project\nconfig playrate ") + rate + "\ncursor 2\n");
        const size_t timersBefore = timers();
        scenario("action OB_HalfSpeedPlayback\n");
        EXPECT_EQ(project("playrate"), "0.500000");
        EXPECT_EQ(project("play-state"), "1");
        EXPECT_EQ(timers(), timersBefore + 1);
        // Running it again while the run lasts changes nothing; ticks while playing neither.
        scenario("action OB_HalfSpeedPlayback\ntick 3\n");
        EXPECT_EQ(project("playrate"), "0.500000");
        scenario("transport stop\ntick\n");
        EXPECT_EQ(project("playrate"), rate);
        EXPECT_EQ(timers(), timersBefore);
        scenario("tick\n");
        EXPECT_EQ(project("play-state"), "0");
    }
}

TEST_F(ProjectActionsTest, SmartClearClearsOneLayerPerPress) {
    scenario("track\nitem 1 0 1 selected=1\ntime-selection 1 2\nrazor 1 3 4\nhost-toggle 41679 1\n");
    commands();
    scenario("action OB_SMARTCLEAR\n");
    EXPECT_EQ(commands(), (std::vector<int>{42025, 41679}));
    scenario("action OB_SMARTCLEAR\n");
    EXPECT_EQ(commands(), (std::vector<int>{42025, 40020}));
}

TEST_F(ProjectActionsTest, SmartClearWithNothingToClearShowsTheDocker) {
    scenario("track\nitem 1 0 1\n");
    commands();
    scenario("action OB_SMARTCLEAR\n");
    EXPECT_EQ(commands(), (std::vector<int>{42025, 40279}));
}

TEST_F(ProjectActionsTest, CloseAllClosesTheOthersFirst) {
    commands();
    scenario("action OB_CLOSECURRENTLAST\n");
    EXPECT_EQ(commands(), (std::vector<int>{41922, 40886}));
}

}  // namespace
}  // namespace owltest
