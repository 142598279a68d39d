#include "commands/clear_commands.h"

#include "commands/host_commands.h"
#include "host.h"

namespace sim {

namespace {

// 40020 Time selection: Remove time selection and loop points.
void removeTimeSelectionAndLoop(Host&, Project& project) {
    const TimeRange none;
    const bool had = project.timeSelection.start != none.start || project.timeSelection.end != none.end ||
                     project.loop.start != none.start || project.loop.end != none.end;
    project.timeSelection = none;
    project.loop = none;
    if (had) project.changed();
}

// 42406 Razor edit: Clear all areas, on every track and envelope lane.
void clearRazorAreas(Host&, Project& project) {
    bool had = !project.master->razorEdits.empty();
    project.master->razorEdits.clear();
    for (const auto& track : project.tracks) {
        had = had || !track->razorEdits.empty();
        track->razorEdits.clear();
    }
    if (had) project.changed();
}

// 42025 Automation: Clear all track envelope latches. The headless host writes no automation while
// playing, so no envelope is ever latched: there is nothing to clear.
void clearEnvelopeLatches(Host&, Project&) {}

}  // namespace

void defineClearCommands(HostCommands& commands) {
    commands.define(40020, &removeTimeSelectionAndLoop);
    commands.define(42406, &clearRazorAreas);
    commands.define(42025, &clearEnvelopeLatches);
}

}  // namespace sim
