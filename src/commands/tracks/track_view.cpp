#include "commands/tracks/track_view.h"

#include <vector>

#include "model/razor_edit.h"
#include "model/track_queries.h"
#include "model/track_selection.h"

namespace {
constexpr int kSetFirstSelectedTrackAsLastTouched = 40914;
constexpr int kGoToNextTrackLeavingOthersSelected = 40287;
}  // namespace

void ZAV_ClearEmptyTracks() {
    Undo_BeginBlock();
    // From the last track, so that deleting one does not move the tracks still to be visited.
    for (int i = CountTracks(nullptr) - 1; i >= 0; --i) {
        MediaTrack* track = GetTrack(nullptr, i);
        if (track && !GetTrackMediaItem(track, 0) && !TrackHasRazorEdit(track)) DeleteTrack(track);
    }
    Undo_EndBlock("Remove All Empty Tracks from Session", -1);
}

void ZAV_GoToNextTrackLeavingOtherTracksSelected() {
    // The host steps from its last touched track: make that the last selected one first, then give
    // the rest of the selection back.
    std::vector<MediaTrack*> selected;
    GetSelected(selected);
    if (!selected.empty()) {
        SetOnlyTrackSelected(selected.back());
        Main_OnCommand(kSetFirstSelectedTrackAsLastTouched, 0);
        SetSelected(selected, true);
    }
    Main_OnCommand(kGoToNextTrackLeavingOthersSelected, 0);
}

void ZAV_SoloAllSelectedTracksOnly() {
    std::vector<MediaTrack*> tracks;
    GetAll(tracks);
    for (MediaTrack* track : tracks) {
        SetMediaTrackInfo_Value(track, "I_SOLO", GetMediaTrackInfo_Value(track, "I_SELECTED"));
    }
}
