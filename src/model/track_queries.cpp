#include "model/track_queries.h"

#include "model/item_queries.h"

void GetAll(std::vector<MediaTrack*>& tracks) {
    tracks.clear();
    const int count = CountTracks(nullptr);
    for (int i = 0; i < count; ++i) {
        if (MediaTrack* track = GetTrack(nullptr, i)) tracks.push_back(track);
    }
}

void GetSelected(std::vector<MediaTrack*>& tracks) {
    tracks.clear();
    const int count = CountSelectedTracks(nullptr);
    for (int i = 0; i < count; ++i) {
        if (MediaTrack* track = GetSelectedTrack(nullptr, i)) tracks.push_back(track);
    }
}

MediaTrack* ZAV_GetParent(MediaTrack* track) {
    if (GetMediaTrackInfo_Value(track, "I_FOLDERDEPTH") == 1.0) return track;
    if (GetTrackDepth(track) < 1) return nullptr;
    return GetParentTrack(track);
}

void GetChildren(MediaTrack* track, std::vector<MediaTrack*>& children) {
    children.clear();
    const int depth = GetTrackDepth(track);
    // The 1-based track number is the 0-based index of the track right after it.
    const int next = static_cast<int>(GetMediaTrackInfo_Value(track, "IP_TRACKNUMBER"));
    if (next < 1) return;  // not found, or the master track
    const int count = CountTracks(nullptr);
    for (int i = next; i < count; ++i) {
        MediaTrack* candidate = GetTrack(nullptr, i);
        if (!candidate || GetTrackDepth(candidate) <= depth) break;
        children.push_back(candidate);
    }
}

void GetSelectedItemTracks(std::vector<MediaTrack*>& tracks) {
    tracks.clear();
    std::vector<Item> items;
    const int count = CountTracks(nullptr);
    for (int i = 0; i < count; ++i) {
        MediaTrack* track = GetTrack(nullptr, i);
        if (!track) continue;
        GetSelectedTrackItems(track, items);
        if (!items.empty()) tracks.push_back(track);
    }
}
