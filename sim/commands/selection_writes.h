// Writing the item and track selections as the host does: one change of the project, and only when a
// selection changes; a write that leaves every selection as it was does not count.
#pragma once

#include "project/project.h"

namespace sim {

// Selects every item for which `wanted(item)` is true and unselects the others.
template <class Wanted>
bool selectItemsWhere(Project& project, Wanted wanted) {
    bool changed = false;
    for (const auto& track : project.tracks) {
        for (const auto& item : track->items) {
            const bool selected = wanted(*item);
            changed = changed || item->selected != selected;
            item->selected = selected;
        }
    }
    if (changed) project.selectionChanged();
    return changed;
}

// The same for the tracks, the master track included.
template <class Wanted>
bool selectTracksWhere(Project& project, Wanted wanted) {
    bool changed = false;
    auto select = [&](Track& track) {
        const bool selected = wanted(track);
        changed = changed || track.selected != selected;
        track.selected = selected;
    };
    select(*project.master);
    for (const auto& track : project.tracks) select(*track);
    if (changed) project.selectionChanged();
    return changed;
}

}  // namespace sim
