// Stretch markers at the edit cursor, at the time selection and at the mouse, on the active take.
#include "commands/edit_commands.h"
#include "commands/edit_targets.h"
#include "host.h"

namespace sim {

namespace {

constexpr int kStretchMarkerAtCursor = 41842;
constexpr int kStretchMarkersAtTimeSelection = 41843;
constexpr int kStretchMarkerAtMouse = 41848;

// A marker where `time` lies within the item, its edges included; none where one is already there.
// Markers are kept in take time, the item time times the play rate.
void addMarker(Project& project, Item& item, double time) {
    Take* take = item.active();
    if (!take || time < item.position || time > item.end()) return;
    if (addStretchMarker(*take, (time - item.position) * take->playRate, nullptr) >= 0) project.changed();
}

void stretchMarkerAtCursor(Host&, Project& project) {
    for (Item* item : editableSelectedItems(project)) addMarker(project, *item, project.cursor);
}

void stretchMarkersAtTimeSelection(Host&, Project& project) {
    if (!hasTimeSelection(project)) return;
    for (Item* item : editableSelectedItems(project)) {
        addMarker(project, *item, project.timeSelection.start);
        addMarker(project, *item, project.timeSelection.end);
    }
}

void stretchMarkerAtMouse(Host& host, Project& project) {
    const ArrangePoint point = underMouse(host, project, false);
    if (point.item) addMarker(project, *point.item, point.time);
}

}  // namespace

void defineStretchMarkerCommands(HostCommands& commands) {
    commands.define(kStretchMarkerAtCursor, &stretchMarkerAtCursor);
    commands.define(kStretchMarkersAtTimeSelection, &stretchMarkersAtTimeSelection);
    commands.define(kStretchMarkerAtMouse, &stretchMarkerAtMouse);
}

}  // namespace sim
