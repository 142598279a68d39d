#include "markers.h"

#include <algorithm>

namespace sim {

bool operator==(const Marker& a, const Marker& b) {
    return a.number == b.number && a.region == b.region && a.position == b.position && a.end == b.end &&
           a.name == b.name && a.color == b.color && a.flags == b.flags && a.guid == b.guid;
}

Marker& addMarker(Markers& markers, Marker marker) {
    if (marker.number <= 0) {
        int highest = 0;
        for (const Marker& each : markers) {
            if (each.region == marker.region) highest = std::max(highest, each.number);
        }
        marker.number = highest + 1;
    }
    if (!marker.region) marker.end = marker.position;
    auto at = std::upper_bound(markers.begin(), markers.end(), marker, [](const Marker& a, const Marker& b) {
        return a.position != b.position ? a.position < b.position : !a.region && b.region;
    });
    return *markers.insert(at, std::move(marker));
}

}  // namespace sim
