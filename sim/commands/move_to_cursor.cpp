// 41205 "Item edit: Move position of item to edit cursor".
#include <algorithm>

#include "commands/edit_commands.h"
#include "commands/edit_targets.h"
#include "commands/host_commands.h"
#include "commands/host_undo.h"
#include "project/project.h"

namespace sim {

namespace {

constexpr int kMoveItemsToEditCursor = 41205;
constexpr int kUndoItems = 4;  // UNDO_STATE_ITEMS

// The selected items move together, keeping their distances, so that the earliest snap point (an
// item's position plus its snap offset) lands on the edit cursor. Locked items stay. No item goes
// before the project start: when the cursor is too early for that, they stop where the first reaches
// 0. Nothing to move makes no undo point.
void moveItemsToEditCursor(Host& host, Project& project) {
    const std::vector<Item*> items = editableSelectedItems(project);
    if (items.empty()) return;
    double earliestSnap = items.front()->position + items.front()->snapOffset;
    double earliestStart = items.front()->position;
    for (const Item* item : items) {
        earliestSnap = std::min(earliestSnap, item->position + item->snapOffset);
        earliestStart = std::min(earliestStart, item->position);
    }
    const double shift = std::max(project.cursor - earliestSnap, -earliestStart);
    if (shift == 0.0) return;
    withHostUndoPoint(host, project, "Move position of item to edit cursor", kUndoItems, [&] {
        for (Item* item : items) project.moveItem(*item, item->position + shift);
    });
}

}  // namespace

void defineMoveToCursorCommands(HostCommands& commands) {
    commands.define(kMoveItemsToEditCursor, &moveItemsToEditCursor);
}

}  // namespace sim
