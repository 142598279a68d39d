// The markers and regions of a project, as its MARKER lines hold them.
#pragma once

#include <string>
#include <vector>

namespace sim {

struct Marker {
    int number = 0;  // as the user sees it; markers and regions are numbered apart
    bool region = false;
    double position = 0.0;
    double end = 0.0;  // a region's end; a marker's position again
    std::string name;
    int color = 0;
    int flags = 0;  // the MARKER line's flags beside the region bit: &8 selected, &16 hidden
    std::string guid;
};

bool operator==(const Marker& a, const Marker& b);
inline bool operator!=(const Marker& a, const Marker& b) {
    return !(a == b);
}

// Kept in the order of their positions (a marker before a region at the same position).
using Markers = std::vector<Marker>;

// Adds a marker or region in order; `number` 0 or less takes the next free number of its kind.
Marker& addMarker(Markers& markers, Marker marker);

}  // namespace sim
