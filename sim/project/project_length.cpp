#include "project_length.h"

#include <algorithm>

#include "project.h"

namespace sim {

double projectLength(const Project& project) {
    double length = 0.0;
    for (const auto& track : project.tracks) {
        for (const auto& item : track->items) length = std::max(length, item->end());
    }
    for (const Marker& marker : project.markers) length = std::max({length, marker.position, marker.end});
    return length;
}

}  // namespace sim
