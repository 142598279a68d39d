// Saving and bringing back the item selection, and selecting the item under the mouse.
#include <unordered_set>

#include "commands/edit_commands.h"
#include "commands/edit_targets.h"
#include "commands/selection_writes.h"
#include "host.h"

namespace sim {

namespace {

constexpr int kSaveItemSelection = 41229;
constexpr int kRestoreItemSelection = 41239;
constexpr int kSelectItemUnderMouse = 40528;

// Items are kept by GUID, so that an item deleted in between is simply not there any more.
void saveItemSelection(Host&, Project& project) {
    std::vector<std::string> saved;
    for (const Item* item : project.index().selectedItems) saved.push_back(item->guid);
    project.view.savedItemSelection = std::move(saved);
}

void restoreItemSelection(Host&, Project& project) {
    if (!project.view.savedItemSelection) return;
    const std::unordered_set<std::string> saved(project.view.savedItemSelection->begin(),
                                                project.view.savedItemSelection->end());
    selectItemsWhere(project, [&saved](const Item& item) { return saved.count(item.guid) != 0; });
}

// Selecting is no edit: a locked item is selected too.
void selectItemUnderMouse(Host& host, Project& project) {
    Item* item = underMouse(host, project, true).item;
    if (!item) return;
    selectItemsWhere(project, [item](const Item& each) { return &each == item; });
}

}  // namespace

void defineSelectionMemoryCommands(HostCommands& commands) {
    commands.define(kSaveItemSelection, &saveItemSelection);
    commands.define(kRestoreItemSelection, &restoreItemSelection);
    commands.define(kSelectItemUnderMouse, &selectItemUnderMouse);
}

}  // namespace sim
