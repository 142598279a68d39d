#include "commands/razor/razor_links.h"

#include <string>
#include <vector>

#include "core/option_state.h"
#include "host/reaper_api.h"
#include "model/item_selection.h"
#include "model/razor_edit.h"
#include "model/track_queries.h"
#include "model/track_selection.h"

namespace {
constexpr int kItemGrouping = 1156;
}  // namespace

void MatchTrackSelectionToTimelineSelection() {
    PreventUIRefresh(1);
    std::vector<MediaTrack*> tracks;
    GetRazorEditTracks(tracks);
    if (tracks.empty()) GetSelectedItemTracks(tracks);
    if (!tracks.empty()) MatchTrackSelection(tracks);
    PreventUIRefresh(-1);
}

void ZAV_LinkRazorEditToFolders() {
    static int change = GetProjectStateChangeCount(nullptr);
    static int check = GetToggleCommandState(kItemGrouping);
    const int grouping = GetToggleCommandState(kItemGrouping);
    if (change == GetProjectStateChangeCount(nullptr) && check == grouping) return;
    check = grouping;

    PreventUIRefresh(1);
    bool spread = false;
    std::vector<MediaTrack*> children;
    // The count is read at every step: the tracks are the host's, not a copy.
    for (int i = 0; i < CountTracks(nullptr); ++i) {
        MediaTrack* track = GetTrack(nullptr, i);
        if (!track || !TrackHasRazorEdit(track)) continue;
        // With item grouping on, an area anywhere in a folder spreads over the whole folder.
        MediaTrack* root = check == 0 ? track : ZAV_GetParent(track);
        if (root) {
            GetChildren(root, children);
            CopyRazorEdit(track, children);
        }
        spread = true;
    }
    // Once after the spread: the selection it leaves is what following each track in turn would.
    if (spread && OptionIsOn("_OB_LINKTRACKEDIT")) MatchTrackSelectionToTimelineSelection();
    PreventUIRefresh(-1);
    change = GetProjectStateChangeCount(nullptr);
}

void ZAV_LinkItemSelectionToRazorEdits() {
    static int change = GetProjectStateChangeCount(nullptr);
    if (change == GetProjectStateChangeCount(nullptr)) return;

    std::vector<RazorEdit> areas;
    Get(areas);
    if (!areas.empty()) {
        std::vector<MediaItem*> items;
        for (const RazorEdit& area : areas) {
            if (!area.isEnvelope) items.insert(items.end(), area.items.begin(), area.items.end());
        }
        PreventUIRefresh(1);
        MatchItemSelection(items);
        PreventUIRefresh(-1);
        UpdateArrange();
    }
    // Also without razor edits: otherwise every tick after a change would read every track again.
    change = GetProjectStateChangeCount(nullptr);
}
