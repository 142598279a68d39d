#include "model/last_touched_fx.h"

namespace {

constexpr int kInputChain = 0x1000000;

}  // namespace

TouchedFxKind TouchedKind(int tracknumber, int fxnumber) {
    if ((tracknumber >> 16) != 0) return TouchedFxKind::Take;
    return (fxnumber & kInputChain) != 0 ? TouchedFxKind::InputChain : TouchedFxKind::Track;
}

MediaTrack* TouchedTrack(int tracknumber) {
    return GetTrack(nullptr, tracknumber - 1);
}

TouchedTakeFx TouchedTake(int tracknumber, int fxnumber) {
    TouchedTakeFx touched;
    touched.fx = fxnumber & 0xFFFF;
    touched.track = CSurf_TrackFromID(tracknumber & 0xFFFF, false);
    if (!touched.track) return touched;
    touched.item = GetTrackMediaItem(touched.track, (tracknumber >> 16) - 1);
    if (!touched.item) return touched;
    touched.take = GetTake(touched.item, fxnumber >> 16);
    return touched;
}
