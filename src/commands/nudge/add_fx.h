// Putting a plug-in on the selected tracks, or on the active takes of the selected items, as the
// user last worked on tracks or items. A chain that holds the host's surround panner gets a new
// plug-in in front of it; a plug-in already in the chain is recalled and shown instead of added.
#pragma once

// The name given to the host for the plug-ins selected in its FX browser.
inline constexpr const char* kFxBrowserSelection = "FXADD:";

// Records one undo point, "Add TrackFX - " or "Add TakeFX - " followed by `undoName`.
void AddFXToTakeOrTrack(const char* fxName, int instantiate, const char* undoName);
inline void AddFXToTakeOrTrack(const char* fxName, int instantiate) {
    AddFXToTakeOrTrack(fxName, instantiate, fxName);
}

void ZAV_AddSelectedFXtoTakeOrTrack();
void ZAV_AddTremolator();
void ZAV_AddMComb();
void ZAV_AddAltiverb();
void ZAV_AddValhallaDelay();
void ZAV_AddValhallaVintageVerb();
void ZAV_AddProQ();
void ZAV_Add6060();
void ZAV_AddSatin();
