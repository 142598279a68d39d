#include "projectfile/marker_rpp.h"

#include <algorithm>

#include "projectfile/fields.h"

namespace sim::projectfile {

namespace {

constexpr int kRegion = 1;

}  // namespace

Markers readMarkers(const Children& children, const std::vector<std::size_t>& lines) {
    Markers markers;
    std::vector<Marker> open;  // regions whose end line is still to come
    for (std::size_t i = 0; i < children.size(); ++i) {
        const rpp::Child& child = children[i];
        if (child.isBlock()) continue;
        const LineValues values(child.line(), i < lines.size() ? lines[i] : 0);
        if (values.keyword() != "MARKER") continue;
        const int number = values.whole(1, 0);
        const int flags = values.whole(4, 0);
        const double time = values.real(2, 0.0);
        if ((flags & kRegion) != 0) {
            auto start =
                std::find_if(open.begin(), open.end(), [&](const Marker& m) { return m.number == number; });
            if (start != open.end()) {
                start->end = std::max(start->position, time);
                addMarker(markers, std::move(*start));
                open.erase(start);
                continue;
            }
        }
        Marker marker;
        marker.number = number;
        marker.region = (flags & kRegion) != 0;
        marker.position = time;
        marker.end = time;
        marker.name = values.text(3);
        marker.flags = flags & ~kRegion;
        marker.color = values.whole(5, 0);
        marker.guid = values.size() > 8 ? values.text(8) : std::string();
        if (marker.region) {
            open.push_back(std::move(marker));
        } else {
            addMarker(markers, std::move(marker));
        }
    }
    for (Marker& region : open) addMarker(markers, std::move(region));
    return markers;
}

std::vector<std::string> markerLines(const Markers& markers) {
    std::vector<std::string> lines;
    for (const Marker& marker : markers) {
        const int flags = marker.flags | (marker.region ? kRegion : 0);
        LineFields start("MARKER");
        start.setWhole(1, marker.number);
        start.setReal(2, marker.position);
        start.setText(3, marker.name);
        start.setWhole(4, flags);
        start.setWhole(5, marker.color);
        start.setWhole(6, 1);
        start.setRaw(7, "R");
        if (!marker.guid.empty()) {
            start.setRaw(8, marker.guid);
            start.setWhole(9, 0);
        }
        lines.push_back(start.text());
        if (!marker.region) continue;
        LineFields end("MARKER");
        end.setWhole(1, marker.number);
        end.setReal(2, marker.end);
        end.setText(3, "");
        end.setWhole(4, flags);
        if (marker.guid.empty()) {
            end.setWhole(5, marker.color);
            end.setWhole(6, 1);
            end.setRaw(7, "R");
        }
        lines.push_back(end.text());
    }
    return lines;
}

std::size_t markerSlot(const Children& children, std::size_t fallback) {
    const std::size_t first = findLine(children, "MARKER");
    if (first != rpp::Node::npos) return first;
    const std::size_t bay = findBlock(children, "PROJBAY");
    return bay != rpp::Node::npos ? std::min(bay, fallback) : fallback;
}

bool markersChanged(const Children& children, const Markers& markers) {
    return readMarkers(children, {}) != markers;
}

}  // namespace sim::projectfile
