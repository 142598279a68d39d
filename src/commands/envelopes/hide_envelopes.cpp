#include "commands/envelopes/hide_envelopes.h"

#include "host/reaper_api.h"
#include "model/envelope_visibility.h"

void ZAV_HideAllTakeEnvelopes() {
    const int items = CountMediaItems(nullptr);
    for (int i = 0; i < items; ++i) {
        MediaItem* item = GetMediaItem(nullptr, i);
        const int takes = CountTakes(item);
        for (int k = 0; k < takes; ++k) {
            MediaItem_Take* take = GetTake(item, k);
            if (!take) continue;
            const int envelopes = CountTakeEnvelopes(take);
            for (int e = 0; e < envelopes; ++e) HideEnvelope(GetTakeEnvelope(take, e));
        }
    }
}

void ZAV_HideAllTrackEnvelopes() {
    const int tracks = CountTracks(nullptr);
    for (int t = 0; t < tracks; ++t) {
        if (MediaTrack* track = GetTrack(nullptr, t)) HideEnvelopes(track);
    }
}

void ZAV_HideAllEnvelopes() {
    ZAV_HideAllTakeEnvelopes();
    ZAV_HideAllTrackEnvelopes();
}
