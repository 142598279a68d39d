#include "take.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {
constexpr double samePosition = 1e-9;

// Take time runs at the source's pace from the take's offset.
double unstretched(const Take& take, double position) { return take.offset + position; }

}  // namespace

double sourcePositionAt(const Take& take, double position) {
    const auto& markers = take.stretchMarkers;
    auto after = std::upper_bound(markers.begin(), markers.end(), position,
                                  [](double p, const StretchMarker& m) { return p < m.position; });
    if (after != markers.begin() && after != markers.end()) {
        const StretchMarker& before = *(after - 1);
        const double span = after->position - before.position;
        if (span > 0.0) {
            const double t = (position - before.position) / span;
            return before.sourcePosition + t * (after->sourcePosition - before.sourcePosition);
        }
        return before.sourcePosition;
    }
    return unstretched(take, position);
}

bool insideStretchSegment(const Take& take, double position) {
    const auto& markers = take.stretchMarkers;
    return markers.size() >= 2 && position > markers.front().position + samePosition &&
           position < markers.back().position - samePosition;
}

Envelope* findEnvelope(const Take& take, const std::string& name) {
    for (const auto& envelope : take.envelopes) {
        if (envelope->name == name) return envelope.get();
    }
    return nullptr;
}

int addStretchMarker(Take& take, double position, const double* sourcePosition) {
    auto& markers = take.stretchMarkers;
    auto at =
        std::lower_bound(markers.begin(), markers.end(), position,
                         [](const StretchMarker& m, double p) { return m.position < p - samePosition; });
    if (at != markers.end() && std::fabs(at->position - position) <= samePosition) return -1;
    const double source = sourcePosition ? *sourcePosition : sourcePositionAt(take, position);
    at = markers.insert(at, StretchMarker{position, source});
    return static_cast<int>(at - markers.begin());
}

int moveStretchMarker(Take& take, int index, double position, const double* sourcePosition) {
    auto& markers = take.stretchMarkers;
    if (index < 0 || static_cast<size_t>(index) >= markers.size()) return -1;
    const size_t i = static_cast<size_t>(index);
    if (i > 0) position = std::max(position, markers[i - 1].position);
    if (i + 1 < markers.size()) position = std::min(position, markers[i + 1].position);
    markers[i].position = position;
    markers[i].sourcePosition = sourcePosition ? *sourcePosition : unstretched(take, position);
    return index;
}

}  // namespace sim
