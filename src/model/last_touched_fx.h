// Where the host's last touched FX parameter lives, from the three numbers GetLastTouchedFX reports.
// The track number's low word is the track (1 = first, 0 = master); a non-zero high word makes it a
// take FX and is the item's number on that track. For a take FX the FX number's low word is the FX
// and its high word the take; for a track FX it is the FX index as the TrackFX functions take it, with
// 0x1000000 added for the record-input chain.
#pragma once

#include "host/reaper_api.h"

enum class TouchedFxKind { Track, Take, InputChain };

TouchedFxKind TouchedKind(int tracknumber, int fxnumber);

// The track of a track FX parameter: null for the master, which GetTrack does not reach.
MediaTrack* TouchedTrack(int tracknumber);

struct TouchedTakeFx {
    MediaTrack* track = nullptr;
    MediaItem* item = nullptr;
    MediaItem_Take* take = nullptr;  // null when any step of the way is missing
    int fx = 0;                      // the FX index in the take's chain
};

TouchedTakeFx TouchedTake(int tracknumber, int fxnumber);
