#include "commands/envelopes/last_touched_fx_envelopes.h"

#include "commands/envelopes/envelope_options.h"
#include "commands/envelopes/stopwatch.h"
#include "core/option_state.h"
#include "host/reaper_api.h"
#include "model/envelope_point.h"
#include "model/envelope_visibility.h"
#include "model/last_touched_fx.h"

namespace {

// Strictly longer than this since the display's last update counts as a pause.
constexpr long long kPauseMs = 700;
constexpr int kFocusEnvelope = 2;

// What the track and take forms share once the parameter has changed: show its envelope (alone and
// focused after a pause), let a lone point follow the value, and restart the pause measurement.
template <class HideOthers>
void showAndFollow(Stopwatch& clock, double value, TrackEnvelope* env, MediaTrack* track,
                   HideOthers hideOthers) {
    clock.tock();
    const bool afterPause = OptionIsOn(kHideOtherEnvelopesOption) && clock.duration() > kPauseMs;
    if (afterPause) hideOthers();
    SetEnvelopeVis(env, true);
    if (afterPause) SetCursorContext(kFocusEnvelope, env);
    if (GetTrackAutomationMode(track) == 0 && CountEnvelopePoints(env) == 1) {
        EnvelopePoint point(env);
        point.value = value;
        point.Apply();
    }
    clock.tick();
}

}  // namespace

void ShowAndUpdateLastTouchedFXTrack(int& tracknumber, int& fxnumber, int& paramnumber, bool same) {
    static Stopwatch clock;
    static double val = 0.0;
    MediaTrack* track = TouchedTrack(tracknumber);
    if (!track) return;
    double min = 0.0, max = 0.0;
    const double value = TrackFX_GetParam(track, fxnumber, paramnumber, &min, &max);
    if (same && value == val) return;
    val = value;
    TrackEnvelope* env = GetFXEnvelope(track, fxnumber, paramnumber, true);
    if (!env) return;
    showAndFollow(clock, val, env, track, [track] { HideEnvelopes(track); });
}

void ShowAndUpdateLastTouchedFXTake(int& tracknumber, int& fxnumber, int& paramnumber, bool same) {
    static Stopwatch clock;
    static double val = 0.0;
    const TouchedTakeFx touched = TouchedTake(tracknumber, fxnumber);
    if (!touched.take) return;
    double min = 0.0, max = 0.0;
    const double value = TakeFX_GetParam(touched.take, touched.fx, paramnumber, &min, &max);
    if (same && value == val) return;
    val = value;
    TrackEnvelope* env = TakeFX_GetEnvelope(touched.take, touched.fx, paramnumber, true);
    if (!env) return;
    showAndFollow(clock, val, env, touched.track, [&touched] { HideEnvelopes(touched.item); });
}

void ZAV_AutoDisplayLastTouchedEnvelope() {
    static int t = 0, f = 0, p = 0;
    // When the host reports nothing the previous numbers stay, so the next report of the same
    // parameter at the same value is still an idle tick.
    int tracknumber = t, fxnumber = f, paramnumber = p;
    if (GetLastTouchedFX(&tracknumber, &fxnumber, &paramnumber)) {
        const bool same = tracknumber == t && fxnumber == f && paramnumber == p;
        switch (TouchedKind(tracknumber, fxnumber)) {
            case TouchedFxKind::Take:
                ShowAndUpdateLastTouchedFXTake(tracknumber, fxnumber, paramnumber, same);
                break;
            case TouchedFxKind::Track:
                ShowAndUpdateLastTouchedFXTrack(tracknumber, fxnumber, paramnumber, same);
                break;
            case TouchedFxKind::InputChain:  // record-input FX have no automation envelopes
                break;
        }
    }
    t = tracknumber;
    f = fxnumber;
    p = paramnumber;
}

void ToggleLastTouchedFXTrack(int& tracknumber, int& fxnumber, int& paramnumber) {
    MediaTrack* track = TouchedTrack(tracknumber);
    if (!track) return;
    bool show = true;
    TrackEnvelope* env = GetFXEnvelope(track, fxnumber, paramnumber, false);
    if (env) {
        show = !GetEnvelopeVis(env);
    } else {
        env = GetFXEnvelope(track, fxnumber, paramnumber, true);
    }
    if (!env) return;
    HideEnvelopes(track);
    SetEnvelopeVis(env, show);
    if (show) SetCursorContext(kFocusEnvelope, env);
}

void ToggleLastTouchedFXTake(int& tracknumber, int& fxnumber, int& paramnumber) {
    const TouchedTakeFx touched = TouchedTake(tracknumber, fxnumber);
    if (!touched.take) return;
    bool show = true;
    TrackEnvelope* env = TakeFX_GetEnvelope(touched.take, touched.fx, paramnumber, false);
    if (env) {
        show = !GetEnvelopeVis(env);
    } else {
        env = TakeFX_GetEnvelope(touched.take, touched.fx, paramnumber, true);
    }
    if (!env) return;
    HideEnvelopes(touched.item);
    SetEnvelopeVis(env, true);
    if (!show) SetCursorContext(kFocusEnvelope, env);
}

void ZAV_ToggleLastTouchedFXEnvelope() {
    static int tracknum = 0, fxnum = 0, paramnum = 0;
    if (!GetLastTouchedFX(&tracknum, &fxnum, &paramnum)) return;
    switch (TouchedKind(tracknum, fxnum)) {
        case TouchedFxKind::Take:
            ToggleLastTouchedFXTake(tracknum, fxnum, paramnum);
            break;
        case TouchedFxKind::Track:
            ToggleLastTouchedFXTrack(tracknum, fxnum, paramnum);
            break;
        case TouchedFxKind::InputChain:
            break;
    }
}
