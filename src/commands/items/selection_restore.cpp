#include "commands/items/selection_restore.h"

#include <cmath>
#include <limits>
#include <unordered_set>

#include "model/item.h"
#include "model/item_queries.h"
#include "model/item_selection.h"

namespace {

// Merged pieces meet where they were cut, up to rounding.
constexpr double kSameTime = 1e-6;

std::unordered_set<MediaItem*> ProjectItems() {
    std::unordered_set<MediaItem*> items;
    const int count = CountMediaItems(nullptr);
    items.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) items.insert(GetMediaItem(nullptr, i));
    return items;
}

std::unordered_set<MediaTrack*> ProjectTracks() {
    std::unordered_set<MediaTrack*> tracks;
    const int count = CountTracks(nullptr);
    for (int i = 0; i < count; ++i) tracks.insert(GetTrack(nullptr, i));
    return tracks;
}

struct Playback {
    double sourceTime;  // NaN without a take
    double playRate;
};

// Where the item's active take plays in its source at `time`.
Playback PlaybackAt(MediaItem* handle, double time) {
    MediaItem_Take* take = GetActiveTake(handle);
    if (!take) return {std::numeric_limits<double>::quiet_NaN(), 0.0};
    const double rate = GetMediaItemTakeInfo_Value(take, "D_PLAYRATE");
    const double offset = GetMediaItemTakeInfo_Value(take, "D_STARTOFFS");
    return {offset + (time - Item(handle).position()) * rate, rate};
}

bool SamePlayback(const Playback& a, const RememberedItem& b) {
    if (std::isnan(a.sourceTime) || std::isnan(b.sourceTime))
        return std::isnan(a.sourceTime) && std::isnan(b.sourceTime);
    return a.playRate == b.playRate && std::fabs(a.sourceTime - b.sourceTime) <= kSameTime;
}

// The item of the track that absorbed the remembered one: it covers the remembered span and plays
// the same material there. An unrelated item overlapping it does neither. Found among the items
// that start at or before the span, latest first, since a track keeps its items in position order.
MediaItem* Absorber(const RememberedItem& remembered) {
    MediaTrack* track = remembered.track;
    int low = 0;
    int high = CountTrackMediaItems(track);
    // The first item that starts after the span's start.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (Item(GetTrackMediaItem(track, middle)).position() <= remembered.start + kSameTime)
            low = middle + 1;
        else
            high = middle;
    }
    const double middle = (remembered.start + remembered.end) / 2.0;
    for (int i = low - 1; i >= 0; --i) {
        MediaItem* candidate = GetTrackMediaItem(track, i);
        if (!candidate || Item(candidate).end() < remembered.end - kSameTime) continue;
        if (SamePlayback(PlaybackAt(candidate, middle), remembered)) return candidate;
    }
    return nullptr;
}

}  // namespace

SelectionMemory RememberSelectedItems() {
    std::vector<MediaItem*> items;
    GetSelected(items);
    SelectionMemory selection;
    selection.reserve(items.size());
    for (MediaItem* handle : items) {
        const Item item(handle);
        const double start = item.position();
        const double end = item.end();
        const Playback playback = PlaybackAt(handle, (start + end) / 2.0);
        selection.push_back(
            {handle, GetMediaItem_Track(handle), start, end, playback.sourceTime, playback.playRate});
    }
    return selection;
}

void RestoreSelectedItems(const SelectionMemory& selection) {
    const std::unordered_set<MediaItem*> items = ProjectItems();
    std::unordered_set<MediaTrack*> tracks;
    std::vector<MediaItem*> chosen;
    chosen.reserve(selection.size());
    for (const RememberedItem& remembered : selection) {
        if (items.count(remembered.item)) {
            chosen.push_back(remembered.item);
            continue;
        }
        if (tracks.empty()) tracks = ProjectTracks();
        if (!tracks.count(remembered.track)) continue;
        if (MediaItem* holder = Absorber(remembered)) chosen.push_back(holder);
    }
    SetSelected(chosen, true);
}
