// The source project's tracks as copied into the new (active) project: one track per source track,
// with the source's settings, FX and envelopes but without its items and envelope points, except
// the video track, which keeps its items.
#pragma once

#include <vector>

#include "export/preferences.h"
#include "host/reaper_api.h"

// The track is the video track: its name is the video track name, letter case ignored.
bool CheckVideo(MediaTrack* track, const Preferences& prefs);

// Plain ASCII comparison without regard to letter case.
bool SameNameIgnoringCase(const char* a, const char* b);

// Inserts, at each source track's index of the active project, a track holding that source track's
// stripped state chunk (or the host's blank track without "copy track info"). Returns the indices of
// the video tracks copied with their items.
std::vector<int> CopyTracks(ReaProject* source, const Preferences& prefs);

// Moves the items of the listed tracks of `project` by `delta` seconds; what then lies before 0 is
// trimmed away, and an item wholly before 0 is deleted.
void MoveVideoItems(ReaProject* project, const std::vector<int>& tracks, double delta);
