// Toggling one kind of envelope on the selected items (their active takes) or the selected tracks:
// one press hides it everywhere when it is shown on any of them, otherwise shows it on all of them,
// adding it where it is missing.
#pragma once

#include <vector>

#include "host/reaper_api.h"

void ToggleEnvelopes(std::vector<MediaItem*>& items, const char* name);
void ToggleEnvelopes(std::vector<MediaTrack*>& tracks, const char* name);

void ZAV_ToggleVolumeEnvelopes();
void ZAV_ToggleVolumeEnvelopes2();
void ZAV_TogglePanEnvelopes();
void ZAV_TogglePanEnvelopes2();
void ZAV_ToggleMuteEnvelopes();
void ZAV_TogglePitchEnvelopes();
