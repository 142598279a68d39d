#include "export/export_tracks.h"

#include <algorithm>
#include <string>

#include "export/track_chunk_strip.h"
#include "model/chunk_reading.h"
#include "model/item.h"

namespace {

constexpr std::size_t kNameSize = 4096;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Moves one item by `delta`; the part that would lie before the project start is cut off first, while
// its takes keep their material at the same time.
void MoveItem(MediaTrack* track, MediaItem* handle, double delta) {
    Item item(handle);
    const double position = item.position() + delta;
    const double end = item.end() + delta;
    if (end <= 0.0) {
        DeleteTrackMediaItem(track, handle);
        return;
    }
    if (position < 0.0) item.Trim(item.position() - position, item.end());
    item.position_set(std::max(0.0, item.position() + delta));
}

}  // namespace

bool SameNameIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (Lower(*a) != Lower(*b)) return false;
    }
    return *a == *b;
}

bool CheckVideo(MediaTrack* track, const Preferences& prefs) {
    std::string name(kNameSize, '\0');
    if (!GetSetMediaTrackInfo_String(track, "P_NAME", name.data(), false)) return false;
    name.back() = '\0';
    return SameNameIgnoringCase(name.c_str(), prefs.videoTrackName);
}

std::vector<int> CopyTracks(ReaProject* source, const Preferences& prefs) {
    std::vector<int> videoTracks;
    const int count = CountTracks(source);
    for (int i = 0; i < count; ++i) {
        InsertTrackAtIndex(i, false);
        // Without the track info the new track keeps the host's blank state: nothing to read.
        if (!prefs.copyTrackInfo) continue;
        MediaTrack* from = GetTrack(source, i);
        std::string chunk;
        if (!from || !ReadStateChunk(from, chunk)) continue;
        const bool video = prefs.copyVideoTrack && CheckVideo(from, prefs);
        if (!video) chunk = StripTrackMaterial(chunk);
        if (chunk.empty()) continue;
        if (MediaTrack* to = GetTrack(nullptr, i)) {
            SetTrackStateChunk(to, chunk.c_str(), true);
            if (video) videoTracks.push_back(i);
        }
    }
    return videoTracks;
}

void MoveVideoItems(ReaProject* project, const std::vector<int>& tracks, double delta) {
    if (delta == 0.0) return;
    for (int index : tracks) {
        MediaTrack* track = GetTrack(project, index);
        if (!track) continue;
        // From the last item on, so that moves and deletions leave the items still to do in place.
        for (int i = CountTrackMediaItems(track) - 1; i >= 0; --i) {
            if (MediaItem* item = GetTrackMediaItem(track, i)) MoveItem(track, item, delta);
        }
    }
}
