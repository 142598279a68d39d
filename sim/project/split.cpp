#include "split.h"

#include <algorithm>

#include "item_copy.h"
#include "item_edges.h"
#include "project.h"

namespace sim {

namespace {

// The points of a take envelope at a split at `cut` (from the item start), before the parts are
// trimmed: the left part keeps those before the cut and ends on the value there, the right part starts
// on it and keeps the rest.
void splitPoints(EnvelopePoints& left, EnvelopePoints& right, double cut) {
    const EnvelopePoints all = std::move(left);
    left.clear();
    right.clear();
    if (all.empty()) return;
    const double value = evaluatePoints(all, cut, 0.0).value;
    for (const EnvelopePoint& point : all) {
        if (point.time < cut) left.push_back(point);
    }
    const bool pointsBefore = !left.empty();
    const bool pointsAfter = left.size() < all.size();
    if (pointsAfter) left.push_back(EnvelopePoint{cut, value, PointShape::linear, 0.0, false});
    if (pointsBefore) right.push_back(EnvelopePoint{cut, value, PointShape::linear, 0.0, false});
    for (const EnvelopePoint& point : all) {
        if (point.time >= cut) right.push_back(point);
    }
}

template <class T, class Keep>
void keepOnly(std::vector<T>& values, Keep keep) {
    values.erase(std::remove_if(values.begin(), values.end(), [&](const T& v) { return !keep(v); }),
                 values.end());
}

// Of a take split at `cut`, the left part keeps the stretch markers before the cut and the right part
// the others; each keeps the automation items of the take envelopes that reach into it.
// A cut through a stretch segment leaves a marker at the new edge of each part, at the source position
// that played there, so that both parts play on as before.
void splitTake(Take& left, Take& right, double cut) {
    const double takeCut = cut * left.playRate;  // stretch markers and take envelopes are in take time
    const bool stretched = insideStretchSegment(left, takeCut);
    const double source = sourcePositionAt(left, takeCut);
    keepOnly(left.stretchMarkers, [takeCut](const StretchMarker& m) { return m.position < takeCut; });
    keepOnly(right.stretchMarkers, [takeCut](const StretchMarker& m) { return m.position >= takeCut; });
    if (stretched) {
        if (left.stretchMarkers.back().position < takeCut) left.stretchMarkers.push_back({takeCut, source});
        if (right.stretchMarkers.front().position > takeCut) {
            right.stretchMarkers.insert(right.stretchMarkers.begin(), StretchMarker{takeCut, source});
        }
    }
    for (std::size_t e = 0; e < left.envelopes.size(); ++e) {
        Envelope& leftEnvelope = *left.envelopes[e];
        Envelope& rightEnvelope = *right.envelopes[e];
        splitPoints(leftEnvelope.points, rightEnvelope.points, takeCut);
        keepOnly(leftEnvelope.automationItems,
                 [takeCut](const AutomationItem& a) { return a.position < takeCut; });
        keepOnly(rightEnvelope.automationItems,
                 [takeCut](const AutomationItem& a) { return a.position + a.length > takeCut; });
    }
}

}  // namespace

Item* splitItem(Project& project, Item& item, double position) {
    if (!item.track || !(position > item.position && position < item.end())) return nullptr;
    const double cut = position - item.position;
    // The right part is a copy of the whole item, with new GUIDs, that the two trims then part.
    std::unique_ptr<Item> right = copyItem(item, &project.guids);
    for (std::size_t t = 0; t < item.takes.size(); ++t) splitTake(*item.takes[t], *right->takes[t], cut);

    // A snap offset from the cut on is the right part's; the left one has none then.
    if (item.snapOffset >= cut) item.snapOffset = 0.0;
    trimLeftTo(*right, position);
    right->fadeIn.length = 0.0;
    right->fadeIn.autoLength = -1.0;
    trimRightTo(item, position);
    item.fadeOut.length = 0.0;
    item.fadeOut.autoLength = -1.0;

    Item& added = insertItem(*item.track, std::move(right));
    project.structureChanged();
    return &added;
}

}  // namespace sim
