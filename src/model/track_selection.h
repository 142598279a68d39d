// Changing the track selection of the current project.
#pragma once

#include <vector>

#include "host/reaper_api.h"

void SetSelected(const std::vector<MediaTrack*>& tracks, bool selected);

// Makes exactly the listed tracks the selected ones, changing only the tracks whose selection
// differs: the modes that keep selections in step must not look like a change when nothing is to do.
void MatchTrackSelection(const std::vector<MediaTrack*>& tracks);

// Selects the first (last) selected track alone, then the whole former selection again: the
// selection ends as it began, but the host has seen that track chosen first, which its own
// next/previous track commands start from. Nothing happens without a selected track.
void SetFirstSelectedTrack();
void SetLastSelectedTrack();
