// Bulk item edits at the edges of razor edit areas; envelope areas are skipped.
#pragma once

#include <vector>

#include "model/razor_edit.h"

// Splits the item at `start` and at `end` and returns the piece that spans [start, end]: the right-hand
// part of the first split when `start` lies inside the item, else the item itself.
MediaItem* SplitToSpan(MediaItem* item, double start, double end);

// Splits the items of each media-lane area at the area's start and end.
void SplitItemsAtRazorEdits(std::vector<RazorEdit>& areas);

// Adds a stretch marker to the active take of each item of each media-lane area where an area
// edge lies within the item, edges included, at the edge's distance from the item start in take time
// (times the take's play rate).
void AddStretchMarkersAtRazorEdits(std::vector<RazorEdit>& areas);
