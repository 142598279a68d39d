// Collecting tracks of the current project: the selected ones, a folder's children, the tracks
// that hold selected items. Each query clears its list first; lists keep the host's track order.
#pragma once

#include <vector>

#include "host/reaper_api.h"

// Every track of the project, in project order (the master track is not one of them).
void GetAll(std::vector<MediaTrack*>& tracks);
void GetSelected(std::vector<MediaTrack*>& tracks);

// A folder track is its own parent; a top-level track that opens no folder has none (null).
MediaTrack* ZAV_GetParent(MediaTrack* track);

// The tracks nested below the track, in order.
void GetChildren(MediaTrack* track, std::vector<MediaTrack*>& children);

// The tracks, in project order, that hold at least one selected item.
void GetSelectedItemTracks(std::vector<MediaTrack*>& tracks);
