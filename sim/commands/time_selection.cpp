#include "commands/time_selection.h"

#include <algorithm>

#include "commands/project_commands.h"
#include "host.h"

namespace sim {

namespace {

constexpr int kTimeSelectionToItems = 40290;

TimeRange ordered(const TimeRange& range) {
    return {std::max(0.0, std::min(range.start, range.end)), std::max(0.0, std::max(range.start, range.end))};
}

bool assign(TimeRange& held, const TimeRange& range) {
    if (held.start == range.start && held.end == range.end) return false;
    held = range;
    return true;
}

// 40290 Time selection: Set time selection to items: from the earliest start to the latest end of the
// selected items; without a selected item nothing changes.
void timeSelectionToItems(Host& host, Project& project) {
    const auto& selected = project.index().selectedItems;
    if (selected.empty()) return;
    TimeRange range{selected.front()->position, selected.front()->end()};
    for (const Item* item : selected) {
        range.start = std::min(range.start, item->position);
        range.end = std::max(range.end, item->end());
    }
    setTimeSelection(host, project, range);
}

}  // namespace

bool setTimeSelection(Host& host, Project& project, const TimeRange& range) {
    const TimeRange wanted = ordered(range);
    bool changed = assign(project.timeSelection, wanted);
    if (host.commands.toggleState(kLoopPointsLinkedToTimeSelection) == 1) {
        changed = assign(project.loop, wanted) || changed;
    }
    if (changed) project.changed();
    return changed;
}

bool setLoopPoints(Project& project, const TimeRange& range) {
    if (!assign(project.loop, ordered(range))) return false;
    project.changed();
    return true;
}

void defineTimeSelectionCommands(HostCommands& commands) {
    commands.define(kTimeSelectionToItems, &timeSelectionToItems);
}

}  // namespace sim
