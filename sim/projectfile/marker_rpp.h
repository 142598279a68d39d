// The MARKER lines of a project block: a marker is one line, a region two with the same number (its
// start with the name, then its end).
#pragma once

#include <string>
#include <vector>

#include "project/markers.h"
#include "projectfile/tree.h"

namespace sim::projectfile {

// The markers and regions of the block's MARKER lines, in order; `lines` numbers the children for
// messages (empty: no numbers). A region without its end line ends where it starts.
Markers readMarkers(const Children& children, const std::vector<std::size_t>& lines);

// The MARKER lines of the markers, in the host's form: with a GUID the 7.x form, whose region end line
// is short, without one the older form.
std::vector<std::string> markerLines(const Markers& markers);

// Writes the project's markers over the block's MARKER lines: when they are the markers the lines
// hold, the lines stay as they are; otherwise they go and the new lines are returned, to be placed at
// the slot `markerSlot` gives: where the first MARKER line was, else before the project bay or
// `fallback`, whichever comes first.
std::size_t markerSlot(const Children& children, std::size_t fallback);
bool markersChanged(const Children& children, const Markers& markers);

}  // namespace sim::projectfile
