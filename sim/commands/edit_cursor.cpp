// Moving the edit cursor to the mouse, to the ends of the time selection and to the ends of the
// selected items.
#include "commands/edit_cursor.h"

#include <algorithm>
#include <cmath>

#include "commands/edit_commands.h"
#include "commands/edit_targets.h"
#include "host.h"

namespace sim {

namespace {

constexpr int kEditCursorToMouse = 40513;
constexpr int kEditCursorToMouseNoSnapping = 40514;
constexpr int kEditCursorToTimeSelectionStart = 40630;
constexpr int kEditCursorToTimeSelectionEnd = 40631;
constexpr int kCursorToStartOfItems = 41173;
constexpr int kCursorToEndOfItems = 41174;
constexpr int kSnapping = 1157;

// The nearest line of the project grid.
double gridLineNear(const Project& project, double time) {
    const double grid = gridSeconds(project.grid, project.tempo);
    if (!(grid > 0)) return time;
    return std::round(time / grid) * grid;
}

// A mouse outside the arrange view leaves the cursor where it is.
void editCursorToMouse(Host& host, Project& project) {
    const ArrangePoint point = underMouse(host, project, true);
    if (!point.inView) return;
    const bool snap = host.commands.toggleState(kSnapping) == 1;
    moveEditCursor(project, snap ? gridLineNear(project, point.time) : point.time);
}

void editCursorToMouseNoSnapping(Host& host, Project& project) {
    const ArrangePoint point = underMouse(host, project, true);
    if (point.inView) moveEditCursor(project, point.time);
}

void editCursorToTimeSelectionStart(Host&, Project& project) {
    if (hasTimeSelection(project)) moveEditCursor(project, project.timeSelection.start);
}

void editCursorToTimeSelectionEnd(Host&, Project& project) {
    if (hasTimeSelection(project)) moveEditCursor(project, project.timeSelection.end);
}

// The earliest start and the latest end of the selected items, locked ones too: the cursor moves
// over them without changing them. Without a selected item the cursor stays.
void cursorToStartOfItems(Host&, Project& project) {
    const auto& selected = project.index().selectedItems;
    if (selected.empty()) return;
    double start = selected.front()->position;
    for (const Item* item : selected) start = std::min(start, item->position);
    moveEditCursor(project, start);
}

void cursorToEndOfItems(Host&, Project& project) {
    const auto& selected = project.index().selectedItems;
    if (selected.empty()) return;
    double end = selected.front()->end();
    for (const Item* item : selected) end = std::max(end, item->end());
    moveEditCursor(project, end);
}

}  // namespace

bool moveEditCursor(Project& project, double time, bool seekPlay) {
    if (!std::isfinite(time)) return false;
    const double target = std::max(0.0, time);
    if (seekPlay) project.transport.seek(target);
    if (project.cursor == target) return false;
    project.cursor = target;
    project.changed();
    ++project.viewChanges;
    return true;
}

void defineEditCursorCommands(HostCommands& commands) {
    commands.define(kEditCursorToMouse, &editCursorToMouse);
    commands.define(kEditCursorToMouseNoSnapping, &editCursorToMouseNoSnapping);
    commands.define(kEditCursorToTimeSelectionStart, &editCursorToTimeSelectionStart);
    commands.define(kEditCursorToTimeSelectionEnd, &editCursorToTimeSelectionEnd);
    commands.define(kCursorToStartOfItems, &cursorToStartOfItems);
    commands.define(kCursorToEndOfItems, &cursorToEndOfItems);
}

}  // namespace sim
