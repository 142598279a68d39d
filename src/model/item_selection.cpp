#include "model/item_selection.h"

#include <algorithm>

void SetAllTrackMediaItemsSelected(MediaTrack* track, bool selected) {
    const int count = CountTrackMediaItems(track);
    for (int i = 0; i < count; ++i) {
        if (MediaItem* item = GetTrackMediaItem(track, i)) SetMediaItemSelected(item, selected);
    }
}

void UnselectAllItems() {
    // From the end, so that unselecting does not move the items still to be visited.
    for (int i = CountSelectedMediaItems(nullptr) - 1; i >= 0; --i) {
        if (MediaItem* item = GetSelectedMediaItem(nullptr, i)) SetMediaItemSelected(item, false);
    }
}

void SetSelected(const std::vector<MediaItem*>& items, bool selected) {
    for (MediaItem* item : items) SetMediaItemSelected(item, selected);
}

void MatchItemSelection(const std::vector<MediaItem*>& items) {
    std::vector<MediaItem*> wanted(items);
    std::sort(wanted.begin(), wanted.end());
    for (int i = CountSelectedMediaItems(nullptr) - 1; i >= 0; --i) {
        MediaItem* item = GetSelectedMediaItem(nullptr, i);
        if (item && !std::binary_search(wanted.begin(), wanted.end(), item))
            SetMediaItemSelected(item, false);
    }
    for (MediaItem* item : items) {
        if (!IsMediaItemSelected(item)) SetMediaItemSelected(item, true);
    }
}
