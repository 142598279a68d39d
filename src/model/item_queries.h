// Collecting items: the selected ones, a track's, those within a time range, and the bounds of a
// list. A filling query clears its list first unless it says it appends.
#pragma once

#include <vector>

#include "host/reaper_api.h"
#include "model/item.h"

// The project's selected items, in the host's selected-item order.
void GetSelected(std::vector<MediaItem*>& items);
void GetSelected(std::vector<Item>& items);
// The same for a given project, active or not.
void GetSelected(ReaProject* project, std::vector<MediaItem*>& items);

// The bounds of the listed items: the earliest position and the latest end. An empty list leaves
// start and end as they were.
void Get(const std::vector<MediaItem*>& items, double& start, double& end);

// Appends, in the track's item order, the track's items that lie in [start, end] (ItemInRange).
void Get(MediaTrack* track, std::vector<MediaItem*>& items, double start, double end);
void Get(MediaTrack* track, std::vector<Item>& items, double start, double end);

// The track's selected items, in the track's item order; with a range, only those in it.
void GetSelectedTrackItems(MediaTrack* track, std::vector<Item>& items);
void GetSelectedTrackItems(MediaTrack* track, std::vector<Item>& items, double start, double end);

// The track's items that lie in [start, end].
void GetTrackItems(MediaTrack* track, std::vector<Item>& items, double start, double end);
