// Envelope points on the host's clipboard: the selected envelope's points within the time selection,
// or its selected points without one.
#pragma once

namespace sim {

struct Clipboard;
struct Project;
struct TimeRange;

// The points of the selected envelope within `range` (null: its selected points) replace the
// clipboard, timed from the range's start (from the first point). False, with the clipboard left
// alone, when there is no selected envelope or no such point.
bool copyEnvelopePoints(Project& project, Clipboard& clipboard, const TimeRange* range);
// The same, and the points are deleted; automation items stay.
bool cutEnvelopePoints(Project& project, Clipboard& clipboard, const TimeRange* range);

}  // namespace sim
