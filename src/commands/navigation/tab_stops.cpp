#include "commands/navigation/tab_stops.h"

#include <vector>

#include "model/item.h"
#include "model/razor_edit.h"
#include "model/razor_text.h"
#include "model/track_queries.h"

namespace {

void offerItemStops(NearestStop& search, const Item& item, bool fades) {
    const double start = item.position();
    const double end = start + item.length();
    search.offer(start);
    search.offer(end);
    if (!fades) return;
    search.offer(start + item.fadeInLen());
    search.offer(end - item.fadeOutLen());
    // The host reports -1 for no automatic fade: only a positive length is a fade edge.
    if (const double in = item.fadeInLen_auto(); in > 0.0) search.offer(start + in);
    if (const double out = item.fadeOutLen_auto(); out > 0.0) search.offer(end - out);
}

void offerRazorStops(NearestStop& search) {
    const int count = CountTracks(nullptr);
    for (int i = 0; i < count; ++i) {
        MediaTrack* track = GetTrack(nullptr, i);
        if (!track) continue;
        for (const RazorTextArea& area : ParseRazorText(GetRazorText(track))) {
            search.offer(area.start);
            search.offer(area.end);
        }
    }
}

}  // namespace

void OfferTabStops(NearestStop& search, bool fades) {
    std::vector<MediaTrack*> tracks;
    GetSelected(tracks);
    if (tracks.empty()) GetAll(tracks);
    bool razorStops = false;
    for (MediaTrack* track : tracks) {
        razorStops = razorStops || TrackHasRazorEdit(track);
        const int count = CountTrackMediaItems(track);
        for (int i = 0; i < count; ++i) {
            if (MediaItem* item = GetTrackMediaItem(track, i)) offerItemStops(search, Item(item), fades);
        }
    }
    // Every track's areas are stops as soon as one considered track carries an area; they are the
    // same for each such track, so they are offered once.
    if (razorStops) offerRazorStops(search);
}
