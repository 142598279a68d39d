#include "commands/envelopes/envelope_options.h"
#include "commands/envelopes/hide_envelopes.h"
#include "commands/envelopes/last_touched_fx_envelopes.h"
#include "commands/envelopes/punch_glide_commands.h"
#include "commands/envelopes/reveal_envelope.h"
#include "commands/envelopes/toggle_envelopes.h"
#include "core/families.h"
#include "core/register.h"

void RegisterEnvelopeActions() {
    Register(&ZAV_HideAllEnvelopes, "ZAV_HIDEENVELOPES", "Envelope: Hide All Envelopes");
    Register(&ZAV_HideAllTrackEnvelopes, "ZAV_HIDETRACKENVELOPES", "Envelope: Hide All Track Envelopes");
    Register(&ZAV_HideAllTakeEnvelopes, "ZAV_HIDETAKEENVELOPES", "Envelope: Hide All Take Envelopes");
    Register(&ZAV_AutoDisplayLastTouchedEnvelope, "ZAV_AUTOSHOWLASTTOUCHED",
             "Envelope: Auto Display Last Touched FX Envelope", 1, defer);
    Register(&ZAV_ToggleVolumeEnvelopes, "ZAV_VOLENVTOGGLE", "Envelope: Toggle Volume Envelopes");
    Register(&ZAV_ToggleVolumeEnvelopes2, "ZAV_VOLENVTOGGLE2", "Envelope: Toggle Volume Envelopes (Pre-FX)");
    Register(&ZAV_TogglePanEnvelopes, "ZAV_PANENVTOGGLE", "Envelope: Toggle Pan Envelopes");
    Register(&ZAV_TogglePanEnvelopes2, "ZAV_PANENVTOGGLE2", "Envelope: Toggle Pan Envelopes (Pre-FX)");
    Register(&ZAV_TogglePitchEnvelopes, "ZAV_PITCHENVTOGGLE",
             "Envelope: Toggle Pitch Envelopes (TakeFX Only)");
    Register(&ZAV_ToggleMuteEnvelopes, "ZAV_MUTEENVTOGGLE", "Envelope: Toggle Mute Envelopes");
    Register(&ZAV_ToggleLastTouchedFXEnvelope, "ZAV_TOGGLELASTTOUCHEDFX",
             "Envelope: Toggle Last Touched FX Envelope");
    Register(&ZAV_RevealEnvelopeforTCPThingUnderMouse, "ZAV_TCPENVELOPEREVEAL",
             "Envelope: Make Envelope Visible for TCP Item under Mouse Cursor");
    Register(&ZAV_HideEnvelopesWhenSwitching, "ZAV_HIDEOTHERENVELOPESOPTION",
             "Option: Hide current visible envelopes when selecting new envelope ", 1);
    Register(&ZAV_PunchVisibleEnvelopes, "ZAV_PunchVisibleEnv",
             "Envelope: Punch Visible Envelopes for Razor Edit or Selected Items");
    Register(&ZAV_PunchAllEnvelopes, "ZAV_PunchAllEnv",
             "Envelope: Punch All Envelopes for Razor Edit or Selected Items");
    Register(&ZAV_PunchRazorEnvelopes, "ZAV_PunchRazorEnv",
             "Envelope: Punch Only Envelopes selected via Razor Edit");
    Register(&ZAV_GlideVisibleEnvelopes, "ZAV_GlideVisibleEnv",
             "Envelope: Glide Visible Envelopes for Razor Edit or Selected Items");
    Register(&ZAV_GlideAllEnvelopes, "ZAV_GlideAllEnv",
             "Envelope: Glide All Envelopes for Razor Edit or Selected Items");
    Register(&ZAV_GlideRazorEnvelopes, "ZAV_GlideRazorEnv",
             "Envelope: Glide Only Envelopes selected via Razor Edit");
    Register(&ZAV_PunchGlideFromCursor, "ZAV_PUNCHGLIDEFROMCURSOR",
             "Envelope: Option Use Value at Edit Cursor for Punch/Glide", 0);
}
