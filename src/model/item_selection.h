// Changing which items are selected.
#pragma once

#include <vector>

#include "host/reaper_api.h"

void SetAllTrackMediaItemsSelected(MediaTrack* track, bool selected);
// Unselects every selected item, from the last selected to the first.
void UnselectAllItems();
void SetSelected(const std::vector<MediaItem*>& items, bool selected);
// Makes exactly the listed items the selected ones, changing only the items whose selection differs.
void MatchItemSelection(const std::vector<MediaItem*>& items);
