// FX of tracks and takes: adding them by name, their parameters and windows, the envelopes of their
// parameters, and the parameter touched last.
#include "api/fx_edits.h"
#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/handle.h"
#include "project/project.h"

namespace sim {

namespace {

// A track FX index of either chain (kInputChainFlag for the input chain) or a take FX index.
Fx* fxOf(MediaTrack* track, int index) {
    Track* owner = fromHandle<Track>(track);
    return owner ? trackFx(*owner, index) : nullptr;
}
Fx* fxOf(MediaItem_Take* take, int index) {
    Take* owner = fromHandle<Take>(take);
    return owner ? takeFx(*owner, index) : nullptr;
}

double parameterOf(Fx* fx, int parameter, double* min, double* max) {
    const bool known = fx && parameter >= 0 && static_cast<size_t>(parameter) < fx->parameters.size();
    const FxParameter value =
        known ? fx->parameters[static_cast<size_t>(parameter)] : FxParameter{{}, 0, 0, 0};
    if (min) *min = value.min;
    if (max) *max = value.max;
    return value.value;
}

int trackFxAddByName(MediaTrack* handle, const char* name, bool input, int instantiate) {
    Track* track = fromHandle<Track>(handle);
    // The master's chain lives elsewhere in the project text (MASTERFXLIST): the headless host has none.
    if (!track || !name || track->master) return -1;
    Host& host = Host::current();
    const int index =
        addFxByName(track->project, input ? track->inputFx : track->fx, host.plugins, name, instantiate);
    return index >= 0 && input ? index + kInputChainFlag : index;
}

int takeFxAddByName(MediaItem_Take* handle, const char* name, int instantiate) {
    Take* take = fromHandle<Take>(handle);
    if (!take || !name) return -1;
    return addFxByName(projectOf(take), take->fx, Host::current().plugins, name, instantiate);
}

double trackFxGetParam(MediaTrack* track, int fx, int parameter, double* min, double* max) {
    return parameterOf(fxOf(track, fx), parameter, min, max);
}

double takeFxGetParam(MediaItem_Take* take, int fx, int parameter, double* min, double* max) {
    return parameterOf(fxOf(take, fx), parameter, min, max);
}

// A window is no part of the project's state: opening one changes no state count.
void trackFxSetOpen(MediaTrack* track, int fx, bool open) {
    if (Fx* found = fxOf(track, fx)) found->open = open;
}

void takeFxSetOpen(MediaItem_Take* take, int fx, bool open) {
    if (Fx* found = fxOf(take, fx)) found->open = open;
}

TrackEnvelope* getFxEnvelope(MediaTrack* handle, int fx, int parameter, bool create) {
    Track* track = fromHandle<Track>(handle);
    // Input FX have no automation (an index of the input chain is past every FX of the normal chain).
    return track ? sim::handle<TrackEnvelope>(fxEnvelope(*track, fx, parameter, create)) : nullptr;
}

TrackEnvelope* takeFxGetEnvelope(MediaItem_Take* handle, int fx, int parameter, bool create) {
    Take* take = fromHandle<Take>(handle);
    return take ? sim::handle<TrackEnvelope>(fxEnvelope(*take, fx, parameter, create)) : nullptr;
}

// The numbers as the host reports them: the track number (0 the master) in the low word, and for a take
// FX the item's number on its track in the high word; the FX index, with kInputChainFlag for the input
// chain, or for a take FX with the take's index in the high word.
bool getLastTouchedFx(int* trackNumber, int* fxNumber, int* parameterNumber) {
    const TouchedParameter& touched = Host::current().focus.lastTouched;
    if (touched.parameter < 0) return false;
    Track* track = touched.track;
    Take* take = touched.take;
    if (take) {
        if (!Live<Take>::alive(take) || !take->item || !take->item->track) return false;
        track = take->item->track;
    }
    if (!track || !Live<Track>::alive(track)) return false;
    Project* project = track->project;
    if (!project) return false;
    const FxChain& chain = take ? take->fx : touched.input ? track->inputFx : track->fx;
    const int fx = fxIndexOf(chain, touched.fxGuid);
    if (fx < 0) return false;
    const int number = track->master ? 0 : project->trackNumber(*track) + 1;
    if (number < 0) return false;
    int high = 0;
    int fxHigh = touched.input ? kInputChainFlag : 0;
    if (take) {
        const Item& item = *take->item;
        high = (itemIndex(*track, item) + 1) << 16;
        for (size_t k = 0; k < item.takes.size(); ++k) {
            if (item.takes[k].get() == take) fxHigh = static_cast<int>(k) << 16;
        }
    }
    if (trackNumber) *trackNumber = number | high;
    if (fxNumber) *fxNumber = fx | fxHigh;
    if (parameterNumber) *parameterNumber = touched.parameter;
    return true;
}

}  // namespace

void provideFxApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<TrackFX_AddByName, &trackFxAddByName>();
    table.provide<TakeFX_AddByName, &takeFxAddByName>();
    table.provide<TrackFX_GetParam, &trackFxGetParam>();
    table.provide<TakeFX_GetParam, &takeFxGetParam>();
    table.provide<TrackFX_SetOpen, &trackFxSetOpen>();
    table.provide<TakeFX_SetOpen, &takeFxSetOpen>();
    table.provide<GetFXEnvelope, &getFxEnvelope>();
    table.provide<TakeFX_GetEnvelope, &takeFxGetEnvelope>();
    table.provide<GetLastTouchedFX, &getLastTouchedFx>();
}

}  // namespace sim
