// Selecting a remembered set of items again after an edit that may have merged some of them into
// their neighbours.
#pragma once

#include <vector>

#include "host/reaper_api.h"

struct RememberedItem {
    MediaItem* item;
    MediaTrack* track;
    double start;  // project seconds: where the item's material was
    double end;
    // Where the active take played in its source at the middle of the item, and how fast; NaN for
    // an item without a take.
    double sourceTime;
    double playRate;
};

using SelectionMemory = std::vector<RememberedItem>;

// The project's selected items, in the host's selected-item order.
SelectionMemory RememberSelectedItems();

// Selects the remembered items again. A handle that no longer names an item of the project is never
// passed to the host: the item of its track that now holds its material (that covers its span and
// plays the same stretch of the same source there) is selected in its place.
void RestoreSelectedItems(const SelectionMemory& selection);
