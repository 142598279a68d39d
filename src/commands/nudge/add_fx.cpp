#include "commands/nudge/add_fx.h"

#include <cstring>
#include <string>
#include <vector>

#include "host/reaper_api.h"
#include "model/item_queries.h"
#include "model/track_queries.h"

namespace {

constexpr const char* kSurroundPanner = "ReaSurroundPan";
constexpr int kTrackContext = 0;
// An undo text holds at most this many characters.
constexpr std::size_t kUndoTextMax = 99;

bool isBrowserSelection(const char* fxName) {
    return std::strncmp(fxName, kFxBrowserSelection, std::strlen(kFxBrowserSelection)) == 0;
}

// How the insertion reaches a track's chain and a take's.
struct TrackChain {
    MediaTrack* track;
    int add(const char* name, int instantiate) const {
        return TrackFX_AddByName(track, name, false, instantiate);
    }
    void open(int fx) const { TrackFX_SetOpen(track, fx, true); }
};

struct TakeChain {
    MediaItem_Take* take;
    int add(const char* name, int instantiate) const { return TakeFX_AddByName(take, name, instantiate); }
    void open(int fx) const { TakeFX_SetOpen(take, fx, true); }
};

// With the panner in the chain a new instance goes in front of it (a negative instantiate counts
// as asking for a new one); one that is there already is recalled. Only a recalled or appended
// plug-in shows its window.
template <class Chain>
void addToChain(const Chain& chain, const char* fxName, int instantiate) {
    int mode = instantiate;
    const int panner = chain.add(kSurroundPanner, 0);
    if (panner >= 0 && (isBrowserSelection(fxName) || mode < 0 || chain.add(fxName, 0) < 0)) {
        mode = -1000 - panner;
    }
    const int fx = chain.add(fxName, mode);
    // The host answers -1 when it has no such plug-in: there is no window to show.
    if (mode > 0 && fx >= 0) chain.open(fx);
}

}  // namespace

void AddFXToTakeOrTrack(const char* fxName, int instantiate, const char* undoName) {
    Undo_BeginBlock();
    const bool onTracks = GetCursorContext2(true) == kTrackContext;
    if (onTracks) {
        std::vector<MediaTrack*> tracks;
        GetSelected(tracks);
        for (MediaTrack* track : tracks) addToChain(TrackChain{track}, fxName, instantiate);
    } else {
        std::vector<MediaItem*> items;
        GetSelected(items);
        for (MediaItem* item : items) {
            if (MediaItem_Take* take = GetActiveTake(item)) addToChain(TakeChain{take}, fxName, instantiate);
        }
    }
    std::string text = std::string("Add ") + (onTracks ? "TrackFX - " : "TakeFX - ") + undoName;
    if (text.size() > kUndoTextMax) text.resize(kUndoTextMax);
    Undo_EndBlock(text.c_str(), -1);
}

// The undo text names no plug-in: which ones the browser had selected is the host's to know.
void ZAV_AddSelectedFXtoTakeOrTrack() {
    AddFXToTakeOrTrack(kFxBrowserSelection, 1, "");
}
void ZAV_AddTremolator() {
    AddFXToTakeOrTrack("Tremolator", 1);
}
void ZAV_AddMComb() {
    AddFXToTakeOrTrack("MCombMB", 1);
}
void ZAV_AddAltiverb() {
    AddFXToTakeOrTrack("Altiverb", 1);
}
void ZAV_AddValhallaDelay() {
    AddFXToTakeOrTrack("ValhallaDelay", 1);
}
void ZAV_AddValhallaVintageVerb() {
    AddFXToTakeOrTrack("ValhallaVintageVerb", 1);
}
void ZAV_AddProQ() {
    AddFXToTakeOrTrack("Pro-Q", 1);
}
void ZAV_Add6060() {
    AddFXToTakeOrTrack("6060", 1);
}
void ZAV_AddSatin() {
    AddFXToTakeOrTrack("Satin", 1);
}
