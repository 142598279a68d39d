// The transport of the headless host: the buttons, the play position as host time passes, the host
// functions that read and seek it, and the host commands that follow it.
#include <chrono>
#include <memory>
#include <string>

#include "host_time.h"
#include "support/host_call.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class TransportTest : public ScenarioFixture {
protected:
    std::string state() {
        return column("project", "play-state").at(0) + "@" + column("project", "play-position").at(0);
    }
};

TEST_F(TransportTest, ButtonsMoveThroughTheHostsPlayStates) {
    scenario("cursor 2\n");
    const struct {
        const char* lines;
        const char* state;  // play state @ play position
    } steps[] = {
        {"", "0@2.000000"},                            // stopped: the edit cursor
        {"transport play\nidle 1000", "1@3.000000"},   // play starts at the edit cursor
        {"transport play", "1@3.000000"},              // a second play changes nothing
        {"transport pause\nwait 500", "2@3.000000"},   // paused: the position holds
        {"transport pause\nwait 500", "1@3.500000"},   // pause again goes on
        {"transport record\nwait 250", "5@3.750000"},  // record goes on from where it plays
        {"transport pause\nwait 250", "6@3.750000"},   // recording paused
        {"transport pause", "5@3.750000"},
        {"transport stop", "0@2.000000"},             // stop: back to the edit cursor
        {"transport pause\nwait 100", "2@2.000000"},  // pause from stopped: paused at the cursor
        {"transport play\nwait 100", "1@2.100000"},   // and play resumes from there
        {"transport stop\ntransport record\nwait 100", "5@2.100000"},  // record starts at the cursor
        {"transport stop", "0@2.000000"},
    };
    for (const auto& step : steps) {
        scenario(std::string(step.lines) + "\n");
        EXPECT_EQ(state(), step.state) << step.lines;
    }
}

TEST_F(TransportTest, PlayPositionAdvancesByHostTimeTimesTheProjectsPlayRate) {
    scenario("cursor 1\nconfig playrate 0.5\ntransport play\nidle 2000\n");
    EXPECT_EQ(state(), "1@2.000000");
    scenario("config playrate 2\nwait 500\n");
    EXPECT_EQ(state(), "1@3.000000");
}

TEST_F(TransportTest, TransportChangesAndHostOptionsAreNoProjectChange) {
    scenario("track\n");
    const std::string changes = column("project", "changes").at(0);
    scenario(
        "transport play\nidle 500\ntransport pause\ntransport record\ntransport stop\n"
        "host-toggle 1157 1\nhost-action 1156\nhost-action 40569\nhost-action 40595\n");
    EXPECT_EQ(column("project", "changes").at(0), changes);
}

TEST_F(TransportTest, HostFunctionsReadAndSeekThePlayCursor) {
    scenario("cursor 1\n");
    sim::Host& host = simHost();
    EXPECT_EQ(callHost<ob::host::fn::GetPlayState>(host), 0);
    EXPECT_EQ(callHost<ob::host::fn::GetPlayPosition>(host), 1.0);
    callHost<ob::host::fn::CSurf_OnPlay>(host);
    sim::waitFor(host, std::chrono::milliseconds(500));
    EXPECT_EQ(callHost<ob::host::fn::GetPlayState>(host), 1);
    EXPECT_EQ(callHost<ob::host::fn::GetPlayStateEx>(host, host.handle(host.currentProject())), 1);
    EXPECT_EQ(callHost<ob::host::fn::GetPlayPosition>(host), 1.5);

    callHost<ob::host::fn::SetEditCurPos>(host, 4.0, false, false);  // the play cursor stays
    EXPECT_EQ(callHost<ob::host::fn::GetPlayPosition>(host), 1.5);
    callHost<ob::host::fn::SetEditCurPos>(host, 5.0, false, true);  // seekplay moves it along
    EXPECT_EQ(callHost<ob::host::fn::GetPlayPosition>(host), 5.0);

    callHost<ob::host::fn::CSurf_OnStop>(host);
    EXPECT_EQ(callHost<ob::host::fn::GetPlayState>(host), 0);
    EXPECT_EQ(callHost<ob::host::fn::GetPlayPosition>(host), 5.0);
    callHost<ob::host::fn::SetEditCurPos>(host, 6.0, false, true);  // nothing to seek while stopped
    EXPECT_EQ(callHost<ob::host::fn::GetPlayState>(host), 0);
}

TEST_F(TransportTest, EachProjectTabHasItsOwnTransport) {
    scenario("transport play\n");
    sim::Host& host = simHost();
    host.projects.push_back(std::make_unique<sim::Project>());
    const sim::Project& other = *host.projects.back();
    sim::waitFor(host, std::chrono::seconds(1));
    EXPECT_EQ(other.transport.playState(), 0);
    EXPECT_EQ(host.currentProject().transport.playPosition(0), 1.0);
}

}  // namespace
}  // namespace owltest
