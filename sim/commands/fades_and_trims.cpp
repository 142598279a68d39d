// Fades, trims and sync points of the selected items at the edit cursor.
#include "commands/edit_commands.h"
#include "commands/edit_targets.h"
#include "host.h"
#include "project/item_edges.h"

namespace sim {

namespace {

constexpr int kFadeInToCursor = 40509;
constexpr int kFadeOutFromCursor = 40510;
constexpr int kTrimLeftOfCursor = 40511;
constexpr int kTrimRightOfCursor = 40512;
constexpr int kTrimLeftEdgeToCursor = 41305;
constexpr int kTrimRightEdgeToCursor = 41311;
constexpr int kSnapOffsetToCursor = 40541;

// Fades in over the part of each item before the cursor; an item the cursor does not reach into, or
// only touches at its start, keeps its fade.
void fadeInToCursor(Host&, Project& project) {
    const double cursor = project.cursor;
    for (Item* item : editableSelectedItems(project)) {
        if (cursor > item->position && cursor <= item->end()) {
            item->fadeIn.length = cursor - item->position;
            project.changed();
        }
    }
}

void fadeOutFromCursor(Host&, Project& project) {
    const double cursor = project.cursor;
    for (Item* item : editableSelectedItems(project)) {
        if (cursor >= item->position && cursor < item->end()) {
            item->fadeOut.length = item->end() - cursor;
            project.changed();
        }
    }
}

// 40511 / 40512 "Trim items left/right of cursor" only cut: an item the cursor is not inside keeps
// its edges.
void trimLeftOfCursor(Host&, Project& project) {
    for (Item* item : editableSelectedItems(project)) trimLeftTo(*item, project.cursor);
}

void trimRightOfCursor(Host&, Project& project) {
    for (Item* item : editableSelectedItems(project)) trimRightTo(*item, project.cursor);
}

// 41305 / 41311 "Trim left/right edge of item to edit cursor" put the edge at the cursor whichever
// side it lies on: an item that starts after the cursor (or ends before it) grows to reach it. A
// cursor beyond the item's other edge would leave nothing of it, and the item stays as it is.
void leftEdgeToCursor(Host&, Project& project) {
    for (Item* item : editableSelectedItems(project)) moveLeftEdgeTo(*item, project.cursor);
}

void rightEdgeToCursor(Host&, Project& project) {
    for (Item* item : editableSelectedItems(project)) moveRightEdgeTo(*item, project.cursor);
}

void snapOffsetToCursor(Host&, Project& project) {
    const double cursor = project.cursor;
    for (Item* item : editableSelectedItems(project)) {
        if (cursor >= item->position && cursor <= item->end()) {
            item->snapOffset = cursor - item->position;
            project.changed();
        }
    }
}

}  // namespace

void defineFadeAndTrimCommands(HostCommands& commands) {
    commands.define(kFadeInToCursor, &fadeInToCursor);
    commands.define(kFadeOutFromCursor, &fadeOutFromCursor);
    commands.define(kTrimLeftOfCursor, &trimLeftOfCursor);
    commands.define(kTrimLeftEdgeToCursor, &leftEdgeToCursor);
    commands.define(kTrimRightOfCursor, &trimRightOfCursor);
    commands.define(kTrimRightEdgeToCursor, &rightEdgeToCursor);
    commands.define(kSnapOffsetToCursor, &snapOffsetToCursor);
}

}  // namespace sim
