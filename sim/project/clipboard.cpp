#include "clipboard.h"

#include <algorithm>

#include "item_copy.h"
#include "project.h"

namespace sim {

bool copySelectedItems(Project& project, Clipboard& clipboard) {
    const ProjectIndex& index = project.index();
    if (index.selectedItems.empty()) return false;
    double earliest = index.selectedItems.front()->position;
    int firstTrack = index.selectedItems.front()->track->indexCache;
    for (const Item* item : index.selectedItems) {
        earliest = std::min(earliest, item->position);
        firstTrack = std::min(firstTrack, item->track->indexCache);
    }
    clipboard.clear();
    for (const Item* item : index.selectedItems) {
        ClipboardItem copy;
        copy.trackOffset = item->track->indexCache - firstTrack;
        copy.timeOffset = item->position - earliest;
        copy.item = copyItem(*item, nullptr);
        clipboard.items.push_back(std::move(copy));
    }
    return true;
}

bool cutSelectedItems(Project& project, Clipboard& clipboard) {
    if (!copySelectedItems(project, clipboard)) return false;
    const std::vector<Item*> selected = project.index().selectedItems;
    for (Item* item : selected) project.deleteItem(*item->track, *item);
    project.structureChanged();
    return true;
}

std::vector<Item*> paste(Project& project, const Clipboard& clipboard, double position, int trackIndex) {
    std::vector<Item*> pasted;
    if (clipboard.items.empty()) return pasted;
    for (const auto& track : project.tracks) {
        for (const auto& item : track->items) item->selected = false;
    }
    for (const ClipboardItem& entry : clipboard.items) {
        const int destination = std::max(0, trackIndex) + entry.trackOffset;
        while (static_cast<int>(project.tracks.size()) <= destination) project.addTrack();
        auto copy = copyItem(*entry.item, &project.guids);
        copy->position = position + entry.timeOffset;
        copy->selected = true;
        pasted.push_back(&insertItem(*project.tracks[static_cast<size_t>(destination)], std::move(copy)));
    }
    project.structureChanged();
    return pasted;
}

}  // namespace sim
