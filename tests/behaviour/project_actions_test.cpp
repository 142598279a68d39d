// The project family: half-speed playback once, saving the dirty projects, closing all projects
// with the current one last, and the smart clear cascade.
#include <filesystem>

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
    // With the time selection gone, the razor edits come next, then the item selection.
    scenario("action OB_SMARTCLEAR\n");
    EXPECT_EQ(commands(), (std::vector<int>{42025, 42406}));
    scenario("action OB_SMARTCLEAR\n");
    EXPECT_EQ(commands(), (std::vector<int>{42025, 40289}));
    EXPECT_EQ(column("items", "selected"), (Strings{"0"}));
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

namespace owltest {
namespace {

class ProjectTabActionsTest : public ProjectActionsTest {
protected:
    std::string file(const std::string& name) { return (m_state.path() / name).string(); }
    std::string rateOfTab(int tab) {
        scenario("project-tab select " + std::to_string(tab) + "\n");
        return project("playrate");
    }
};

TEST_F(ProjectTabActionsTest, HalfSpeedRestoresTheRateOfItsOwnProjectAcrossATabSwitch) {
    scenario("config playrate 1\ntrack\n");
    const size_t timersBefore = timers();
    scenario("action OB_HalfSpeedPlayback\nproject-tab add\nconfig playrate 0.8\ntick 2\n");
    // The new tab is stopped; the run's own project still plays.
    EXPECT_EQ(project("playrate"), "0.800000");
    EXPECT_EQ(rateOfTab(1), "0.500000");
    EXPECT_EQ(project("play-state"), "1");
    scenario("transport stop\nproject-tab select 2\ntick\n");
    EXPECT_EQ(project("playrate"), "0.800000");
    EXPECT_EQ(rateOfTab(1), "1.000000");
    EXPECT_EQ(timers(), timersBefore);
}

TEST_F(ProjectTabActionsTest, HalfSpeedEndsWithoutWritingWhenItsProjectWasClosed) {
    scenario("config playrate 0.9\nproject-tab add\nconfig playrate 1\n");
    const size_t timersBefore = timers();
    scenario("action OB_HalfSpeedPlayback\n");
    EXPECT_EQ(timers(), timersBefore + 1);
    scenario("answer message 7\nhost-action 40860\ntick\n");
    EXPECT_EQ(timers(), timersBefore);
    EXPECT_EQ(column("projects", "file").size(), 1u);
    EXPECT_EQ(project("playrate"), "0.900000");
    EXPECT_TRUE(takeFailures().empty());
}

TEST_F(ProjectTabActionsTest, SaveAllSavesExactlyTheDirtyProjectsAndKeepsTheCurrentTab) {
    scenario("project-tab add file=" + file("b.rpp") + " dirty=1\nproject-tab add file=" + file("c.rpp") +
             " dirty=1\nproject-tab add file=" + file("d.rpp") + "\nproject-tab select 2\n");
    scenario("action OB_SAVEALLDIRTY\n");
    EXPECT_EQ(column("projects", "saves"), (Strings{"0", "1", "1", "0"}));
    EXPECT_EQ(column("projects", "dirty"), (Strings{"0", "0", "0", "0"}));
    EXPECT_EQ(column("projects", "current"), (Strings{"0", "1", "0", "0"}));
    EXPECT_TRUE(std::filesystem::exists(file("b.rpp")));
    EXPECT_TRUE(std::filesystem::exists(file("c.rpp")));
    EXPECT_FALSE(std::filesystem::exists(file("d.rpp")));
}

TEST_F(ProjectTabActionsTest, CloseAllClosesTheCurrentProjectLast) {
    scenario("project-tab add file=" + file("b.rpp") + "\nproject-tab add file=" + file("c.rpp") +
             "\nproject-tab select 2\naction OB_CLOSECURRENTLAST\n");
    EXPECT_EQ(column("projects", "file"), (Strings{"\"\""}));
    // A Cancel ends the first command only: the second asks again.
    scenario("project-tab add file=" + file("e.rpp") + " dirty=1\nproject-tab add file=" + file("f.rpp") +
             " dirty=1\nproject-tab select 2\nanswer message 2\nanswer message 7\nanswer message 7\n"
             "action OB_CLOSECURRENTLAST\n");
    EXPECT_EQ(column("projects", "file"), (Strings{"\"\""}));
    EXPECT_EQ(column("messages", "answer"), (Strings{"2", "7", "7"}));
}

}  // namespace
}  // namespace owltest

namespace owltest {
namespace {

TEST_F(ProjectActionsTest, SmartClearHidesVisibleEnvelopesOnceNothingIsSelected) {
    scenario("track\nitem 1 0 1 selected=1\nenvelope 1 Volume visible=1\nenvelope 1 Pan visible=1\n");
    commands();
    scenario("action OB_SMARTCLEAR\n");
    EXPECT_EQ(commands(), (std::vector<int>{42025, 40289}));
    scenario("action OB_SMARTCLEAR\n");
    // The envelope family's hide-all command, run by its number.
    EXPECT_EQ(commands(), (std::vector<int>{42025, simHost().registrations.lookup("_ZAV_HIDEENVELOPES")}));
    for (const auto& envelope : simHost().currentProject().tracks.front()->envelopes) {
        EXPECT_FALSE(envelope->visible);
    }
    // Then only the docker is left.
    scenario("action OB_SMARTCLEAR\n");
    EXPECT_EQ(commands(), (std::vector<int>{42025, 40279}));
}

}  // namespace
}  // namespace owltest
