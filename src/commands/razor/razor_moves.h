// Moving and growing the razor edits of the whole project by one track.
#pragma once

// Every track takes the razor edits of the track below (above); refused when the first (last)
// track has razor edits, which could not move further.
void ZAV_MoveRazorEditsUpOneTrack();
void ZAV_MoveRazorEditsDownOneTrack();
// Every track also gets the razor edits its neighbour below (above) had, in front of its own.
void ZAV_ExpandRazorEditsUpOneTrack();
void ZAV_ExpandRazorEditsDownOneTrack();
