#include <vector>

#include "commands/navigation/navigation.h"
#include "commands/navigation/tab_stops.h"
#include "core/option_state.h"
#include "host/reaper_api.h"
#include "model/item_queries.h"
#include "model/item_selection.h"
#include "model/track_queries.h"

namespace {

constexpr int kNextTransient = 40375;
constexpr int kPreviousTransient = 40376;

// The host steps to the next transient within the selected items: let it search the items of the
// selected tracks, then give the item selection back as it was.
void transientStep(int command) {
    std::vector<MediaItem*> saved;
    GetSelected(saved);
    UnselectAllItems();
    std::vector<MediaTrack*> tracks;
    GetSelected(tracks);
    for (MediaTrack* track : tracks) SetAllTrackMediaItemsSelected(track, true);
    Main_OnCommand(command, 0);
    UnselectAllItems();
    SetSelected(saved, true);
}

}  // namespace

void ZAV_MoveRightToNextItemOrTransient() {
    if (OptionIsOn("_OB_TAB2TRANSIENT")) {
        transientStep(kNextTransient);
        return;
    }
    const double cursor = GetCursorPosition();
    NearestStop search{cursor, GetProjectLength(nullptr), true};
    OfferTabStops(search, OptionIsOn("_OB_TAB2FADE"));
    if (search.bound > cursor) SetEditCurPos(search.bound, true, true);
}

void ZAV_MoveLeftToNextItemOrTransient() {
    if (OptionIsOn("_OB_TAB2TRANSIENT")) {
        transientStep(kPreviousTransient);
        return;
    }
    NearestStop search{GetCursorPosition(), 0.0, false};
    OfferTabStops(search, OptionIsOn("_OB_TAB2FADE"));
    SetEditCurPos(search.bound, true, true);
}
