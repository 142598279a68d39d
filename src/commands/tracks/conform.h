// Conforming to a picture change: inserting time into the edit or removing it, on every track or
// the selected ones over the time selection, or on each razor area's track over that area.
#pragma once

#include "host/reaper_api.h"

// Moves the track's unlocked items from `start` on later by (end - start); an item that crosses
// `start` is split there and its right-hand part moved to `end`.
void InsertTime(MediaTrack* track, double start, double end);
// Cuts [start, end) out of the track's unlocked items and moves everything from `end` on earlier
// by (end - start).
void RemoveTime(MediaTrack* track, double start, double end);

void ZAV_ConformAddTimeSelection();
void ZAV_ConformRemoveTimeSelection();
void ZAV_ConformAddTimeSelectionSelectedTracksOnly();
void ZAV_ConformRemoveTimeSelectionSelectedTracksOnly();
