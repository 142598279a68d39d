// Markers and regions of a project: AddProjectMarker.
#include <algorithm>
#include <cmath>
#include <utility>

#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"

namespace sim {

namespace {

bool numberTaken(const Markers& markers, bool region, int number) {
    return std::any_of(markers.begin(), markers.end(), [&](const Marker& marker) {
        return marker.region == region && marker.number == number;
    });
}

// The number asked for when no marker (region) has it yet, else the next free one after the highest,
// as a marker added by the user gets. A region given its end before its start spans the same time.
int addProjectMarker(ReaProject* handle, bool isRegion, double position, double regionEnd, const char* name,
                     int wantIndex) {
    if (!std::isfinite(position) || (isRegion && !std::isfinite(regionEnd))) return -1;
    Project& project = Host::current().project(handle);
    Marker marker;
    marker.region = isRegion;
    marker.position = position;
    marker.end = isRegion ? regionEnd : position;
    if (marker.end < marker.position) std::swap(marker.position, marker.end);
    if (name) marker.name = name;
    marker.number = wantIndex > 0 && !numberTaken(project.markers, isRegion, wantIndex) ? wantIndex : 0;
    marker.guid = project.guids.next();
    const int number = addMarker(project.markers, std::move(marker)).number;
    project.changed();
    return number;
}

}  // namespace

void provideMarkersApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<AddProjectMarker, &addProjectMarker>();
}

}  // namespace sim
