#include "commands/envelopes/reveal_envelope.h"

#include <cstring>

#include "host/reaper_api.h"
#include "model/envelope_visibility.h"
#include "model/standard_envelopes.h"

namespace {

struct ControlEnvelope {
    const char* control;   // as GetThingFromPoint names the part of the control panel
    const char* envelope;  // the track envelope it automates
};

constexpr ControlEnvelope kControls[] = {
    {"tcp.volume", "Volume"},
    {"tcp.pan", "Pan"},
    {"tcp.mute", "Mute"},
};

}  // namespace

void ZAV_RevealEnvelopeforTCPThingUnderMouse() {
    int x = 0, y = 0;
    GetMousePosition(&x, &y);
    char info[32] = {};
    MediaTrack* track = GetThingFromPoint(x, y, info, static_cast<int>(sizeof info));
    info[sizeof info - 1] = '\0';
    if (!track) return;
    SetOnlyTrackSelected(track);
    HideEnvelopes(track);
    for (const ControlEnvelope& control : kControls) {
        // The track command of the envelope acts on the now only selected track.
        if (std::strcmp(info, control.control) == 0) AddTrackEnvelope(control.envelope);
    }
}
