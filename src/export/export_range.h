// What the export takes from the source project: the span of its razor edits, or else of its
// selected items, and the topmost track holding that material.
#pragma once

#include "host/reaper_api.h"

struct ExportRange {
    double start = 0.0;
    double end = 0.0;
    int topTrack = -1;  // 0-based index in the source project; -1 = none found
};

// The bounds of the project's razor edits, and the track of the first of them; the range stays as
// it was when the project has none.
void RangeFromRazorEdits(ReaProject* project, ExportRange& range);
// The same for the project's selected items.
void RangeFromSelectedItems(ReaProject* project, ExportRange& range);
