#include "item_edges.h"

#include <algorithm>

#include "project.h"

namespace sim {

namespace {

bool strictlyInside(const Item& item, double time) { return time > item.position && time < item.end(); }

// Fades and the snap offset never reach past the item.
void keepInside(Item& item) {
    item.fadeIn.length = std::min(item.fadeIn.length, item.length);
    item.fadeOut.length = std::min(item.fadeOut.length, item.length);
    item.snapOffset = std::clamp(item.snapOffset, 0.0, item.length);
}

}  // namespace

bool moveLeftEdgeTo(Item& item, double time) {
    if (!(time < item.end()) || time == item.position) return false;
    // Negative when the edge moves left: the takes then start earlier in their sources.
    const double cut = time - item.position;
    const double old = item.position;
    for (const auto& take : item.takes) {
        take->offset += cut * take->playRate;
        for (StretchMarker& marker : take->stretchMarkers) marker.position -= cut * take->playRate;
        // Take envelopes are in take time too.
        const double takeCut = cut * take->playRate;
        for (const auto& envelope : take->envelopes) {
            for (EnvelopePoint& point : envelope->points) point.time -= takeCut;
            for (AutomationItem& automation : envelope->automationItems) {
                automation.position -= takeCut;
                for (EnvelopePoint& point : automation.points) point.time -= takeCut;
            }
        }
    }
    item.position = time;
    item.length -= cut;
    item.snapOffset -= cut;
    keepInside(item);
    if (item.track) reorderItem(*item.track, item, old);
    if (Project* project = projectOf(&item)) project->structureChanged();
    return true;
}

bool trimLeftTo(Item& item, double time) {
    return strictlyInside(item, time) && moveLeftEdgeTo(item, time);
}

bool moveRightEdgeTo(Item& item, double time) {
    if (!(time > item.position) || time == item.end()) return false;
    item.length = time - item.position;
    keepInside(item);
    if (Project* project = projectOf(&item)) project->changed();
    return true;
}

bool trimRightTo(Item& item, double time) {
    return strictlyInside(item, time) && moveRightEdgeTo(item, time);
}

}  // namespace sim
