// Scenario lines of host time, the transport and the host's own commands and options, and what they
// print: `wait`, `idle`, `transport`, `host-toggle`, `host-action`, `clear calls`; `print project`,
// `print host-toggles`, `print locking`, `print stretch-markers`.
#include <chrono>
#include <cmath>
#include <map>

#include "host_time.h"
#include "project/project.h"
#include "project/project_length.h"
#include "scenario/record.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"
#include "state/registrations.h"

namespace owl {

namespace {

// Far beyond any session, and far inside the clock's 64-bit nanoseconds.
constexpr double kMostMilliseconds = 1e9;
constexpr std::chrono::nanoseconds kLatestHostTime = std::chrono::hours(24 * 365 * 100);

std::chrono::nanoseconds hostTime(Session& session, const Args& args, const char* usage) {
    expectArgs(args, 1, 1, usage);
    const double ms = toNumber(args[0]);
    if (ms < 0 || ms > kMostMilliseconds) {
        throw ScenarioError("a time is 0 to 1000000000 ms, not " + shown(args[0]));
    }
    const std::chrono::nanoseconds time(std::llround(ms * 1e6));
    if (session.host().clock.elapsed() > kLatestHostTime - time) {
        throw ScenarioError("host time would pass beyond a hundred years");
    }
    return time;
}

void wait(Session& session, const Args& args) {
    sim::waitFor(session.host(), hostTime(session, args, "wait MS"));
}

void idle(Session& session, const Args& args) {
    const std::chrono::nanoseconds time = hostTime(session, args, "idle MS");
    const std::int64_t rounds = sim::roundsIn(session.host(), time);
    if (rounds > sim::kMostTimerRounds) {
        throw ScenarioError("idle " + args[0] + " would run " + std::to_string(rounds) +
                            " timer rounds, more than " + std::to_string(sim::kMostTimerRounds));
    }
    sim::idleFor(session.host(), time);
}

void transport(Session& session, const Args& args) {
    const char* usage = "transport play|pause|record|stop";
    expectArgs(args, 1, 1, usage);
    const std::map<std::string, sim::TransportButton> buttons = {{"play", sim::TransportButton::play},
                                                                 {"pause", sim::TransportButton::pause},
                                                                 {"record", sim::TransportButton::record},
                                                                 {"stop", sim::TransportButton::stop}};
    auto button = buttons.find(args[0]);
    if (button == buttons.end()) throw ScenarioError(std::string("usage: ") + usage);
    sim::Project& project = session.host().currentProject();
    project.transport.press(button->second, project.cursor);
}

int hostCommand(const std::string& text) {
    const int command = toInt(text);
    if (command <= 0 || command >= sim::Registrations::kFirstCommand) {
        throw ScenarioError("not a number of the host's own commands: " + shown(text));
    }
    return command;
}

void hostToggle(Session& session, const Args& args) {
    expectArgs(args, 2, 2, "host-toggle N 0|1");
    const int command = hostCommand(args[0]);
    const int state = toInt(args[1]);
    if (state != 0 && state != 1) throw ScenarioError("a toggle is 0 or 1, not " + shown(args[1]));
    sim::HostCommands& commands = session.host().commands;
    if (!commands.isToggle(command)) throw ScenarioError("the host has no option toggle " + args[0]);
    commands.setToggle(command, state);
}

void hostAction(Session& session, const Args& args) {
    expectArgs(args, 1, 1, "host-action N");
    session.host().runAction(hostCommand(args[0]));
}

void clear(Session& session, const Args& args) {
    expectArgs(args, 1, 1, "clear calls");
    if (args[0] != "calls") throw ScenarioError("usage: clear calls");
    session.host().calls.clear();
}

// "OWNER NAME" of the selected envelope; empty when none is selected.
std::string selectedEnvelopeName(Session& session, const sim::Project& project) {
    const sim::Envelope* selected = project.selectedEnvelope;
    return selected ? envelopeOwner(session, *selected) + " " + selected->name : std::string();
}

void printProject(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "print project");
    const sim::Project& project = session.host().currentProject();
    session.print(Record()
                      .number("cursor", project.cursor)
                      .number("time-start", project.timeSelection.start)
                      .number("time-end", project.timeSelection.end)
                      .number("loop-start", project.loop.start)
                      .number("loop-end", project.loop.end)
                      .integer("play-state", project.transport.playState())
                      .number("play-position", project.transport.playPosition(project.cursor))
                      .number("playrate", project.settings.playrate)
                      .integer("changes", project.stateChangeCount)
                      .number("zoom", project.view.arrange.zoom)
                      .number("scroll", project.view.arrange.scroll)
                      .number("length", sim::projectLength(project))
                      .number("tempo", project.tempo)
                      .number("grid", project.grid.division)
                      .integer("context", session.host().focus.cursorContext)
                      .text("envelope", selectedEnvelopeName(session, project))
                      .text("frame-rate", sim::frameRateName(project.settings.frameRate))
                      .number("start-offset", project.settings.projtimeoffs));
}

void printHostToggles(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "print host-toggles");
    for (const auto& [command, state] : session.host().commands.toggles()) {
        session.print(Record().integer("command", command).integer("state", state));
    }
}

void printLocking(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "print locking");
    const sim::Locking& locking = session.host().currentProject().locking;
    session.print(Record()
                      .integer("enabled", locking.enabled)
                      .integer("time-selection", locking.timeSelection)
                      .integer("items-left-right", locking.itemsLeftRight)
                      .integer("items-up-down", locking.itemsUpDown)
                      .integer("item-edges", locking.itemEdges)
                      .integer("item-fade-handles", locking.itemFadeHandles)
                      .integer("item-envelopes", locking.itemEnvelopes)
                      .integer("item-stretch-markers", locking.itemStretchMarkers));
}

void printStretchMarkers(Session& session, const Args& args) {
    expectArgs(args, 1, 1, "print stretch-markers T:I[.K]");
    const sim::Take& take = takeRef(session, args[0]);
    for (size_t i = 0; i < take.stretchMarkers.size(); ++i) {
        const sim::StretchMarker& marker = take.stretchMarkers[i];
        session.print(Record()
                          .integer("index", static_cast<long long>(i + 1))
                          .number("position", marker.position)
                          .number("source", marker.sourcePosition));
    }
}

}  // namespace

void addHostTimeLines(LineTable& table) {
    table["wait"] = &wait;
    table["idle"] = &idle;
    table["transport"] = &transport;
    table["host-toggle"] = &hostToggle;
    table["host-action"] = &hostAction;
    table["clear"] = &clear;
}

void addHostTimePrinters(PrintTable& table) {
    table["project"] = &printProject;
    table["host-toggles"] = &printHostToggles;
    table["locking"] = &printLocking;
    table["stretch-markers"] = &printStretchMarkers;
}

}  // namespace owl
