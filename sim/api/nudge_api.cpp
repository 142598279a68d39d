// ApplyNudge: moving the selected items or the edit cursor by an amount in the host's units.
#include <algorithm>
#include <vector>

#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/grid.h"
#include "project/project.h"

namespace sim {

namespace {

constexpr int kSetToValue = 1;
enum NudgeWhat { position = 0, editCursor = 6 };
enum NudgeUnits { milliseconds = 0, seconds = 1, grid = 2 };

// The seconds of one unit; 0 for a unit the headless host does not model.
double unitSeconds(const Project& project, int units) {
    switch (units) {
        case NudgeUnits::milliseconds:
            return 0.001;
        case NudgeUnits::seconds:
            return 1.0;
        case NudgeUnits::grid:
            return gridSeconds(project.grid, project.tempo);
        default:
            return 0.0;
    }
}

// Moves by value × unit (or sets to it with flag 1), to the left when reversed. The snap flag (2) moves
// by whole units from where the thing is, which is what value × unit already gives: nothing is rounded
// to the grid lines.
bool applyNudge(ReaProject* handle, int flags, int what, int units, double value, bool reverse, int) {
    Project& project = Host::current().project(handle);
    const double unit = unitSeconds(project, units);
    if (unit <= 0.0 || (what != NudgeWhat::position && what != NudgeWhat::editCursor)) return false;
    const double amount = value * unit * (reverse ? -1.0 : 1.0);
    auto moved = [&](double from) { return std::max(0.0, (flags & kSetToValue) ? amount : from + amount); };
    if (what == NudgeWhat::editCursor) {
        const double cursor = moved(project.cursor);
        if (cursor != project.cursor) {
            project.cursor = cursor;
            project.changed();
        }
        return true;
    }
    // The selection is a copy: moving an item re-sorts its track.
    const std::vector<Item*> selected = project.index().selectedItems;
    for (Item* item : selected) {
        if ((item->lock & 1) != 0) continue;
        const double to = moved(item->position);
        if (to == item->position) continue;
        project.moveItem(*item, to);
        project.changed();
    }
    return true;
}

}  // namespace

void provideNudgeApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<ApplyNudge, &applyNudge>();
}

}  // namespace sim
