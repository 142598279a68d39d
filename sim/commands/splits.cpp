// Splitting items at the edit cursor and at the mouse.
#include "commands/edit_commands.h"
#include "commands/edit_targets.h"
#include "host.h"
#include "project/split.h"

namespace sim {

namespace {

constexpr int kSplitAtCursorSelectRight = 40759;
constexpr int kSplitUnderMouse = 40746;

// The selected items; with none selected, as the host's editing preference has it by default, every
// item at the cursor on any track, or nothing when the preference is off.
std::vector<Item*> splitCandidates(Host& host, Project& project) {
    if (!project.index().selectedItems.empty()) return editableSelectedItems(project);
    std::vector<Item*> items;
    if (!host.preferences.editsWithoutSelectionAtCursor) return items;
    for (const auto& track : project.tracks) {
        for (const auto& item : track->items) {
            if (editable(*item) && item->position < project.cursor && project.cursor < item->end()) {
                items.push_back(item.get());
            }
        }
    }
    return items;
}

// The parts right of the cursor end up selected, the parts left of it not.
void splitAtCursorSelectRight(Host& host, Project& project) {
    const double cursor = project.cursor;
    for (Item* item : splitCandidates(host, project)) {
        Item* right = splitItem(project, *item, cursor);
        if (!right) continue;
        item->selected = false;
        right->selected = true;
        project.selectionChanged();
    }
}

void splitUnderMouse(Host& host, Project& project) {
    const ArrangePoint point = underMouse(host, project, false);
    if (point.item) splitItem(project, *point.item, point.time);
}

}  // namespace

void defineSplitCommands(HostCommands& commands) {
    commands.define(kSplitAtCursorSelectRight, &splitAtCursorSelectRight);
    commands.define(kSplitUnderMouse, &splitUnderMouse);
}

}  // namespace sim
