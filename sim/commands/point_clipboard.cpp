#include "commands/point_clipboard.h"

#include <algorithm>
#include <vector>

#include "project/clipboard.h"
#include "project/project.h"

namespace sim {

namespace {

// A take envelope counts its points in take time: the range, in project time, is taken there.
double envelopeTime(const Envelope& envelope, double projectTime) {
    if (!envelope.take || !envelope.take->item) return projectTime;
    return (projectTime - envelope.take->item->position) * envelope.take->playRate;
}

bool inside(const EnvelopePoint& point, double start, double end) {
    return point.time >= start && point.time <= end;
}

// Which points of the envelope the copy takes, and where the clipboard's time starts.
std::vector<size_t> chosenPoints(const Envelope& envelope, const TimeRange* range, double& origin) {
    std::vector<size_t> chosen;
    const double start = range ? envelopeTime(envelope, range->start) : 0.0;
    const double end = range ? envelopeTime(envelope, range->end) : 0.0;
    for (size_t i = 0; i < envelope.points.size(); ++i) {
        const EnvelopePoint& point = envelope.points[i];
        if (range ? inside(point, start, end) : point.selected) chosen.push_back(i);
    }
    origin = range ? start : chosen.empty() ? 0.0 : envelope.points[chosen.front()].time;
    return chosen;
}

std::vector<size_t> copyChosen(Project& project, Clipboard& clipboard, const TimeRange* range) {
    const Envelope* envelope = project.selectedEnvelope;
    if (!envelope) return {};
    double origin = 0.0;
    std::vector<size_t> chosen = chosenPoints(*envelope, range, origin);
    if (chosen.empty()) return chosen;
    clipboard.clear();
    for (size_t i : chosen) {
        EnvelopePoint point = envelope->points[i];
        point.time -= origin;
        clipboard.points.push_back(point);
    }
    return chosen;
}

}  // namespace

bool copyEnvelopePoints(Project& project, Clipboard& clipboard, const TimeRange* range) {
    return !copyChosen(project, clipboard, range).empty();
}

bool cutEnvelopePoints(Project& project, Clipboard& clipboard, const TimeRange* range) {
    const std::vector<size_t> chosen = copyChosen(project, clipboard, range);
    if (chosen.empty()) return false;
    EnvelopePoints& points = project.selectedEnvelope->points;
    for (auto i = chosen.rbegin(); i != chosen.rend(); ++i)
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(*i));
    project.changed();
    return true;
}

}  // namespace sim
