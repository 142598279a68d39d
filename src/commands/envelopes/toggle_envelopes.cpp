#include "commands/envelopes/toggle_envelopes.h"

#include "commands/envelopes/envelope_options.h"
#include "core/option_state.h"
#include "model/envelope_visibility.h"
#include "model/item_queries.h"
#include "model/standard_envelopes.h"
#include "model/track_queries.h"

namespace {

constexpr int kItemContext = 1;

// How the toggle reaches the envelopes of an item's active take and those of a track.
struct ItemEnvelopes {
    using Owner = MediaItem;
    // Null for an item without a take, which has no envelopes.
    static TrackEnvelope* find(MediaItem* item, const char* name) {
        MediaItem_Take* take = GetActiveTake(item);
        return take ? GetTakeEnvelopeByName(take, name) : nullptr;
    }
    static void select(MediaItem* item, bool selected) { SetMediaItemSelected(item, selected); }
    static int countSelected() { return CountSelectedMediaItems(nullptr); }
    static void add(const char* name) { AddTakeEnvelope(name); }
};

struct TrackEnvelopes {
    using Owner = MediaTrack;
    static TrackEnvelope* find(MediaTrack* track, const char* name) {
        return GetTrackEnvelopeByName(track, name);
    }
    static void select(MediaTrack* track, bool selected) { SetTrackSelected(track, selected); }
    static int countSelected() { return CountSelectedTracks(nullptr); }
    static void add(const char* name) { AddTrackEnvelope(name); }
};

// Owners that have the envelope are unselected, so that adding it reaches only those that lack it.
// Items without a take stay selected; the host's command passes over them.
template <class Envelopes>
void toggle(std::vector<typename Envelopes::Owner*>& owners, const char* name) {
    bool anyVisible = false;
    for (auto* owner : owners) {
        TrackEnvelope* env = Envelopes::find(owner, name);
        if (!env) continue;
        Envelopes::select(owner, false);
        if (!anyVisible && GetEnvelopeVis(env)) anyVisible = true;
    }
    if (Envelopes::countSelected() > 0) Envelopes::add(name);
    const bool hideOthers = OptionIsOn(kHideOtherEnvelopesOption);
    for (auto* owner : owners) {
        Envelopes::select(owner, true);
        if (hideOthers) HideEnvelopes(owner);
        if (TrackEnvelope* env = Envelopes::find(owner, name)) SetEnvelopeVis(env, !anyVisible);
    }
}

// Items first when the user last worked among them, else the selected tracks. A null item name
// leaves the tracks alone and asks nothing of the context.
void toggleOnSelection(const char* itemName, const char* trackName) {
    std::vector<MediaItem*> items;
    GetSelected(items);
    if (!items.empty() && (!trackName || GetCursorContext2(true) == kItemContext)) {
        ToggleEnvelopes(items, itemName);
        return;
    }
    if (!trackName) return;
    std::vector<MediaTrack*> tracks;
    GetSelected(tracks);
    if (!tracks.empty()) ToggleEnvelopes(tracks, trackName);
}

}  // namespace

void ToggleEnvelopes(std::vector<MediaItem*>& items, const char* name) {
    toggle<ItemEnvelopes>(items, name);
    SetCursorContext(kItemContext, nullptr);
}

void ToggleEnvelopes(std::vector<MediaTrack*>& tracks, const char* name) {
    toggle<TrackEnvelopes>(tracks, name);
}

void ZAV_ToggleVolumeEnvelopes() {
    toggleOnSelection("Volume", "Volume");
}
void ZAV_ToggleVolumeEnvelopes2() {
    toggleOnSelection("Volume", "Volume (Pre-FX)");
}
void ZAV_TogglePanEnvelopes() {
    toggleOnSelection("Pan", "Pan");
}
void ZAV_TogglePanEnvelopes2() {
    toggleOnSelection("Pan", "Pan (Pre-FX)");
}
void ZAV_ToggleMuteEnvelopes() {
    toggleOnSelection("Mute", "Mute");
}
void ZAV_TogglePitchEnvelopes() {
    toggleOnSelection("Pitch", nullptr);
}
