#include "commands/tracks/conform.h"

namespace {

bool locked(MediaItem* item) {
    return GetMediaItemInfo_Value(item, "C_LOCK") != 0.0;
}
double position(MediaItem* item) {
    return GetMediaItemInfo_Value(item, "D_POSITION");
}
void setPosition(MediaItem* item, double seconds) {
    SetMediaItemInfo_Value(item, "D_POSITION", seconds);
}

}  // namespace

void InsertTime(MediaTrack* track, double start, double end) {
    if (start == end) return;
    const double shift = end - start;
    // From the last item down: moving an item later never passes one still to be visited.
    for (int i = CountTrackMediaItems(track) - 1; i >= 0; --i) {
        MediaItem* item = GetTrackMediaItem(track, i);
        if (!item || locked(item)) continue;
        const double p = position(item);
        if (p >= start) {
            setPosition(item, p + shift);
        } else if (MediaItem* right = SplitMediaItem(item, start)) {
            setPosition(right, end);
        }
    }
}

void RemoveTime(MediaTrack* track, double start, double end) {
    if (start == end) return;
    int n = CountTrackMediaItems(track);
    for (int i = 0; i < n; ++i) {
        MediaItem* item = GetTrackMediaItem(track, i);
        if (!item) continue;
        const double p = position(item);
        const double q = p + GetMediaItemInfo_Value(item, "D_LENGTH");
        if (q <= start || locked(item)) continue;
        if (MediaItem* inside = SplitMediaItem(item, start)) {
            // The item began before start: its part from start to end goes, the part after end (if
            // any) is visited later in this walk and moves then.
            MediaItem* after = SplitMediaItem(inside, end);
            DeleteTrackMediaItem(track, inside);
            if (after) ++n;
            continue;
        }
        if (MediaItem* after = SplitMediaItem(item, end)) {
            DeleteTrackMediaItem(track, item);
            item = after;
        }
        const double remaining = position(item);
        if (remaining >= end) {
            setPosition(item, remaining - end + start);
        } else {
            // The item lay wholly inside the range.
            DeleteTrackMediaItem(track, item);
            --n;
            --i;
        }
    }
}
