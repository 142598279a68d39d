#include "transients.h"

#include <algorithm>
#include <cmath>

#include "item.h"
#include "take.h"

namespace sim {

namespace {

// Between two neighbouring take times, the source position moves linearly: a stretch segment, or
// plain play at the take's rate.
struct Segment {
    double takeStart, takeEnd;
    double sourceStart, sourceEnd;
};

std::vector<Segment> segmentsOf(const Take& take, double takeLength) {
    std::vector<double> cuts{0.0};
    for (const StretchMarker& marker : take.stretchMarkers) {
        if (marker.position > 0.0 && marker.position < takeLength) cuts.push_back(marker.position);
    }
    cuts.push_back(takeLength);
    std::vector<Segment> segments;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (!(cuts[i + 1] > cuts[i])) continue;
        segments.push_back(
            {cuts[i], cuts[i + 1], sourcePositionAt(take, cuts[i]), sourcePositionAt(take, cuts[i + 1])});
    }
    return segments;
}

}  // namespace

std::vector<double> transientTimes(const Item& item, const Take& take,
                                   const std::vector<double>& transients) {
    std::vector<double> times;
    if (transients.empty() || !(take.playRate > 0) || !(item.length > 0)) return times;
    const double sourceLength = take.source ? take.source->length : 0.0;
    const bool looped = item.loopSource && sourceLength > 0;
    for (const Segment& segment : segmentsOf(take, item.length * take.playRate)) {
        const double low = std::min(segment.sourceStart, segment.sourceEnd);
        const double high = std::max(segment.sourceStart, segment.sourceEnd);
        if (!(high > low)) continue;
        const double firstPass = looped ? std::floor(low / sourceLength) : 0.0;
        const double lastPass = looped ? std::floor(high / sourceLength) : 0.0;
        for (double pass = firstPass; pass <= lastPass; ++pass) {
            for (double transient : transients) {
                if (sourceLength > 0 && (transient < 0 || transient >= sourceLength)) continue;
                const double source = transient + pass * sourceLength;
                if (source < low || source >= high) continue;
                const double share =
                    (source - segment.sourceStart) / (segment.sourceEnd - segment.sourceStart);
                const double takeTime = segment.takeStart + share * (segment.takeEnd - segment.takeStart);
                times.push_back(item.position + takeTime / take.playRate);
            }
        }
    }
    std::sort(times.begin(), times.end());
    return times;
}

}  // namespace sim
