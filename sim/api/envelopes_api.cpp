// Envelopes of tracks and takes: finding them, their points and automation items, and their value.
#include <algorithm>
#include <cmath>
#include <string>

#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/handle.h"
#include "project/project.h"

namespace sim {

namespace {

// Asks for the points of one loop iteration of an automation item; the model's items do not loop.
constexpr int loopIterationFlag = 0x10000000;

Envelope* envelopeOf(TrackEnvelope* handle) { return fromHandle<Envelope>(handle); }
TrackEnvelope* handleOf(Envelope* envelope) { return handle<TrackEnvelope>(envelope); }

TrackEnvelope* nth(const std::vector<std::unique_ptr<Envelope>>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? handleOf(list[static_cast<size_t>(index)].get())
                                                                  : nullptr;
}

// The points an automation-item index names: -1 the envelope's own, 0.. an automation item's.
EnvelopePoints* pointsOf(TrackEnvelope* handle, int autoItem) {
    Envelope* envelope = envelopeOf(handle);
    if (!envelope) return nullptr;
    if (autoItem != -1) autoItem &= ~loopIterationFlag;
    if (autoItem == -1) return &envelope->points;
    if (autoItem < 0 || static_cast<size_t>(autoItem) >= envelope->automationItems.size()) return nullptr;
    return &envelope->automationItems[static_cast<size_t>(autoItem)].points;
}

void changed(TrackEnvelope* handle) {
    if (Project* project = projectOf(envelopeOf(handle))) project->changed();
}

int countTrackEnvelopes(MediaTrack* handle) {
    const Track* track = fromHandle<Track>(handle);
    return track ? static_cast<int>(track->envelopes.size()) : 0;
}

TrackEnvelope* getTrackEnvelope(MediaTrack* handle, int index) {
    const Track* track = fromHandle<Track>(handle);
    return track ? nth(track->envelopes, index) : nullptr;
}

TrackEnvelope* getTrackEnvelopeByName(MediaTrack* handle, const char* name) {
    const Track* track = fromHandle<Track>(handle);
    return track && name ? handleOf(findEnvelope(*track, name)) : nullptr;
}

TrackEnvelope* getTrackEnvelopeByChunkName(MediaTrack* handle, const char* nameOrGuid) {
    const Track* track = fromHandle<Track>(handle);
    if (!track || !nameOrGuid) return nullptr;
    std::string key = nameOrGuid;
    const bool byGuid = !key.empty() && key[0] == '{';
    if (!byGuid && !key.empty() && key[0] == '<') key.erase(0, 1);
    for (const auto& envelope : track->envelopes) {
        if (byGuid ? envelope->guid == key : envelope->chunkName == key) return handleOf(envelope.get());
    }
    return nullptr;
}

int countTakeEnvelopes(MediaItem_Take* handle) {
    const Take* take = fromHandle<Take>(handle);
    return take ? static_cast<int>(take->envelopes.size()) : 0;
}

TrackEnvelope* getTakeEnvelope(MediaItem_Take* handle, int index) {
    const Take* take = fromHandle<Take>(handle);
    return take ? nth(take->envelopes, index) : nullptr;
}

TrackEnvelope* getTakeEnvelopeByName(MediaItem_Take* handle, const char* name) {
    if (!handle) undocumentedCall("GetTakeEnvelopeByName", "a null take");
    const Take* take = fromHandle<Take>(handle);
    return take && name ? handleOf(findEnvelope(*take, name)) : nullptr;
}

TrackEnvelope* getSelectedEnvelope(ReaProject* proj) {
    return handleOf(Host::current().project(proj).selectedEnvelope);
}

MediaItem_Take* envelopeGetParentTake(TrackEnvelope* handle, int* fxIndex, int* parameterIndex) {
    if (!fxIndex || !parameterIndex) undocumentedCall("Envelope_GetParentTake", "a null index out");
    // An FX parameter envelope names its FX in the owner's chain and its parameter; others -1 and -1.
    const Envelope* envelope = envelopeOf(handle);
    int fx = -1;
    if (envelope && envelope->isFx()) {
        const FxChain& chain = envelope->take ? envelope->take->fx : envelope->track->fx;
        fx = fxIndexOf(chain, envelope->fxGuid);
    }
    if (fxIndex) *fxIndex = fx;
    if (parameterIndex) *parameterIndex = fx >= 0 ? envelope->fxParameter : -1;
    return envelope ? sim::handle<MediaItem_Take>(envelope->take) : nullptr;
}

int countEnvelopePointsEx(TrackEnvelope* handle, int autoItem) {
    const EnvelopePoints* points = pointsOf(handle, autoItem);
    return points ? static_cast<int>(points->size()) : 0;
}

int countEnvelopePoints(TrackEnvelope* handle) { return countEnvelopePointsEx(handle, -1); }

bool getEnvelopePointEx(TrackEnvelope* handle, int autoItem, int index, double* time, double* value, int* shape,
                        double* tension, bool* selected) {
    const EnvelopePoints* points = pointsOf(handle, autoItem);
    if (!points || index < 0 || static_cast<size_t>(index) >= points->size()) return false;
    const EnvelopePoint& point = (*points)[static_cast<size_t>(index)];
    if (time) *time = point.time;
    if (value) *value = point.value;
    if (shape) *shape = point.shape;
    if (tension) *tension = point.tension;
    if (selected) *selected = point.selected;
    return true;
}

bool getEnvelopePoint(TrackEnvelope* handle, int index, double* time, double* value, int* shape, double* tension,
                      bool* selected) {
    return getEnvelopePointEx(handle, -1, index, time, value, shape, tension, selected);
}

bool setEnvelopePointEx(TrackEnvelope* handle, int autoItem, int index, double* time, double* value, int* shape,
                        double* tension, bool* selected, bool* noSort) {
    EnvelopePoints* points = pointsOf(handle, autoItem);
    if (!points || index < 0 || static_cast<size_t>(index) >= points->size()) return false;
    EnvelopePoint& point = (*points)[static_cast<size_t>(index)];
    if (time && std::isfinite(*time)) point.time = *time;
    if (value && std::isfinite(*value)) point.value = *value;
    if (shape) point.shape = std::clamp(*shape, 0, 5);
    if (tension && std::isfinite(*tension)) point.tension = std::clamp(*tension, -1.0, 1.0);
    if (selected) point.selected = *selected;
    if (!(noSort && *noSort)) sortPoints(*points);
    changed(handle);
    return true;
}

bool setEnvelopePoint(TrackEnvelope* handle, int index, double* time, double* value, int* shape, double* tension,
                      bool* selected, bool* noSort) {
    return setEnvelopePointEx(handle, -1, index, time, value, shape, tension, selected, noSort);
}

bool insertEnvelopePointEx(TrackEnvelope* handle, int autoItem, double time, double value, int shape, double tension,
                           bool selected, bool* noSort) {
    EnvelopePoints* points = pointsOf(handle, autoItem);
    if (!points || !std::isfinite(time) || !std::isfinite(value)) return false;
    const EnvelopePoint point{time, value, std::clamp(shape, 0, 5),
                              std::isfinite(tension) ? std::clamp(tension, -1.0, 1.0) : 0.0, selected};
    const size_t at = noSort && *noSort ? points->size() : insertionIndex(*points, time);
    points->insert(points->begin() + static_cast<long>(at), point);
    changed(handle);
    return true;
}

bool deleteEnvelopePointRangeEx(TrackEnvelope* handle, int autoItem, double start, double end) {
    EnvelopePoints* points = pointsOf(handle, autoItem);
    if (!points) return false;
    if (deletePointRange(*points, start, end) > 0) changed(handle);
    return true;
}

bool envelopeSortPointsEx(TrackEnvelope* handle, int autoItem) {
    EnvelopePoints* points = pointsOf(handle, autoItem);
    if (!points) return false;
    sortPoints(*points);
    return true;
}

bool envelopeSortPoints(TrackEnvelope* handle) { return envelopeSortPointsEx(handle, -1); }

int envelopeEvaluate(TrackEnvelope* handle, double time, double sampleRate, int samplesRequested, double* value,
                     double* dVdS, double* ddVdS, double* dddVdS) {
    if (!value || !dVdS || !ddVdS || !dddVdS) undocumentedCall("Envelope_Evaluate", "a null out");
    const Envelope* envelope = envelopeOf(handle);
    const EnvelopeValue at = envelope ? evaluate(*envelope, time) : EnvelopeValue{};
    const double perSample = sampleRate > 0 ? 1.0 / sampleRate : 0.0;
    if (value) *value = at.value;
    if (dVdS) *dVdS = at.slope * perSample;
    if (ddVdS) *ddVdS = 0.0;
    if (dddVdS) *dddVdS = 0.0;
    // A constant stretch stays valid up to the next change; a moving value for one sample only.
    if (at.constantFor <= 0 || sampleRate <= 0) return 1;
    const double samples = std::floor(at.constantFor * sampleRate);
    return std::max(1, static_cast<int>(std::min<double>(samples, std::max(1, samplesRequested))));
}

int countAutomationItems(TrackEnvelope* handle) {
    const Envelope* envelope = envelopeOf(handle);
    return envelope ? static_cast<int>(envelope->automationItems.size()) : 0;
}

}  // namespace

void provideEnvelopesApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<CountTrackEnvelopes, &countTrackEnvelopes>();
    table.provide<GetTrackEnvelope, &getTrackEnvelope>();
    table.provide<GetTrackEnvelopeByName, &getTrackEnvelopeByName>();
    table.provide<GetTrackEnvelopeByChunkName, &getTrackEnvelopeByChunkName>();
    table.provide<CountTakeEnvelopes, &countTakeEnvelopes>();
    table.provide<GetTakeEnvelope, &getTakeEnvelope>();
    table.provide<GetTakeEnvelopeByName, &getTakeEnvelopeByName>();
    table.provide<GetSelectedEnvelope, &getSelectedEnvelope>();
    table.provide<Envelope_GetParentTake, &envelopeGetParentTake>();
    table.provide<CountEnvelopePoints, &countEnvelopePoints>();
    table.provide<CountEnvelopePointsEx, &countEnvelopePointsEx>();
    table.provide<GetEnvelopePoint, &getEnvelopePoint>();
    table.provide<SetEnvelopePoint, &setEnvelopePoint>();
    table.provide<GetEnvelopePointEx, &getEnvelopePointEx>();
    table.provide<SetEnvelopePointEx, &setEnvelopePointEx>();
    table.provide<InsertEnvelopePointEx, &insertEnvelopePointEx>();
    table.provide<DeleteEnvelopePointRangeEx, &deleteEnvelopePointRangeEx>();
    table.provide<Envelope_SortPoints, &envelopeSortPoints>();
    table.provide<Envelope_SortPointsEx, &envelopeSortPointsEx>();
    table.provide<Envelope_Evaluate, &envelopeEvaluate>();
    table.provide<CountAutomationItems, &countAutomationItems>();
}

}  // namespace sim
