#include "commands/navigation/navigation.h"
#include "commands/navigation/stop_search.h"
#include "host/reaper_api.h"

namespace {

// Where an envelope's point times sit in the project: a take envelope counts its points from the
// item's start, in take time (seconds times the take's play rate).
struct PointTimeBase {
    double origin = 0.0;
    double rate = 1.0;

    double projectTime(double pointTime) const { return origin + pointTime / rate; }
};

PointTimeBase timeBaseOf(TrackEnvelope* envelope) {
    int fx = -1, parameter = -1;
    MediaItem_Take* take = Envelope_GetParentTake(envelope, &fx, &parameter);
    if (!take) return {};
    PointTimeBase base;
    if (MediaItem* item = GetMediaItemTake_Item(take))
        base.origin = GetMediaItemInfo_Value(item, "D_POSITION");
    const double rate = GetMediaItemTakeInfo_Value(take, "D_PLAYRATE");
    if (rate > 0.0) base.rate = rate;
    return base;
}

void offerPoints(NearestStop& search, TrackEnvelope* envelope, int automationItem,
                 const PointTimeBase& base) {
    const int count = CountEnvelopePointsEx(envelope, automationItem);
    for (int i = 0; i < count; ++i) {
        double time = 0.0, value = 0.0, tension = 0.0;
        int shape = 0;
        bool selected = false;
        if (GetEnvelopePointEx(envelope, automationItem, i, &time, &value, &shape, &tension, &selected)) {
            search.offer(base.projectTime(time));
        }
    }
}

void stepToPoint(bool rightward) {
    TrackEnvelope* envelope = GetSelectedEnvelope(nullptr);
    if (!envelope) return;
    NearestStop search{GetCursorPosition(), rightward ? GetProjectLength(nullptr) : 0.0, rightward};
    const PointTimeBase base = timeBaseOf(envelope);
    offerPoints(search, envelope, -1, base);
    const int automationItems = CountAutomationItems(envelope);
    for (int i = 0; i < automationItems; ++i) offerPoints(search, envelope, i, base);
    SetEditCurPos(search.bound, true, true);
}

}  // namespace

void ZAV_MoveRightToNextPoint() {
    stepToPoint(true);
}
void ZAV_MoveLeftToNextPoint() {
    stepToPoint(false);
}
