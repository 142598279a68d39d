#include "commands/razor/razor_moves.h"

#include <string>

#include "host/reaper_api.h"
#include "model/razor_edit.h"

namespace {

constexpr const char* kUndoText = "Razor Edit";

MediaTrack* track(int index) {
    return GetTrack(nullptr, index);
}

// Every track takes the razor text of its neighbour below (up) or above (down), walking from the
// side the areas move to, so that each text is read before it is overwritten. With no track there is
// no text to touch, but the undo point is marked all the same.
void moveByOneTrack(bool up) {
    const int count = CountTracks(nullptr);
    if (count > 0) {
        if (TrackHasRazorEdit(track(up ? 0 : count - 1))) return;
        if (up) {
            for (int i = 0; i < count - 1; ++i) CopyRazorEdit(track(i + 1), track(i));
        } else {
            for (int i = count - 1; i > 0; --i) CopyRazorEdit(track(i - 1), track(i));
        }
        SetRazorText(track(up ? count - 1 : 0), std::string());
    }
    Undo_OnStateChange(kUndoText);
}

// Each track's areas also go in front of those of its neighbour above (up) or below (down); walking
// away from that neighbour reads every track as a source before it is written as a destination.
void expandByOneTrack(bool up) {
    const int count = CountTracks(nullptr);
    if (up) {
        for (int i = 1; i < count; ++i) AddRazorEdit(track(i), track(i - 1));
    } else {
        for (int i = count - 2; i >= 0; --i) AddRazorEdit(track(i), track(i + 1));
    }
    Undo_OnStateChange(kUndoText);
}

}  // namespace

void ZAV_MoveRazorEditsUpOneTrack() {
    moveByOneTrack(true);
}
void ZAV_MoveRazorEditsDownOneTrack() {
    moveByOneTrack(false);
}
void ZAV_ExpandRazorEditsUpOneTrack() {
    expandByOneTrack(true);
}
void ZAV_ExpandRazorEditsDownOneTrack() {
    expandByOneTrack(false);
}
