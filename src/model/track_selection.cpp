#include "model/track_selection.h"

#include <algorithm>

#include "model/track_queries.h"

namespace {
void reselectStartingWith(bool last) {
    std::vector<MediaTrack*> tracks;
    GetSelected(tracks);
    if (tracks.empty()) return;
    SetOnlyTrackSelected(last ? tracks.back() : tracks.front());
    SetSelected(tracks, true);
}
}  // namespace

void SetSelected(const std::vector<MediaTrack*>& tracks, bool selected) {
    for (MediaTrack* track : tracks) SetTrackSelected(track, selected);
}

void MatchTrackSelection(const std::vector<MediaTrack*>& tracks) {
    std::vector<MediaTrack*> wanted(tracks);
    std::sort(wanted.begin(), wanted.end());
    const int count = CountTracks(nullptr);
    for (int i = 0; i < count; ++i) {
        MediaTrack* track = GetTrack(nullptr, i);
        if (!track) continue;
        const bool selected = std::binary_search(wanted.begin(), wanted.end(), track);
        if (IsTrackSelected(track) != selected) SetTrackSelected(track, selected);
    }
}

void SetFirstSelectedTrack() {
    reselectStartingWith(false);
}
void SetLastSelectedTrack() {
    reselectStartingWith(true);
}
