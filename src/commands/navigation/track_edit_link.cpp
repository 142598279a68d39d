#include "commands/navigation/track_edit_link.h"

#include <string>
#include <vector>

#include "host/reaper_api.h"
#include "model/razor_edit.h"
#include "model/track_queries.h"
#include "model/track_selection.h"

namespace {

// What the link saw when it last settled.
struct Seen {
    std::vector<MediaTrack*> razorTracks;
    std::vector<MediaItem*> items;
    MediaTrack* firstItemTrack = nullptr;
};

void selectedItems(std::vector<MediaItem*>& items) {
    items.clear();
    const int count = CountSelectedMediaItems(nullptr);
    for (int i = 0; i < count; ++i) {
        if (MediaItem* item = GetSelectedMediaItem(nullptr, i)) items.push_back(item);
    }
}

// The razor edits of the topmost razor track go to the selected tracks; the others lose theirs.
void moveRazorEditsTo(const std::vector<MediaTrack*>& selected, MediaTrack* templateTrack) {
    const std::string text = GetRazorText(templateTrack);
    if (!text.empty()) CopyRazorEdit(text.c_str(), selected);
    const int count = CountTracks(nullptr);
    for (int i = 0; i < count; ++i) {
        MediaTrack* track = GetTrack(nullptr, i);
        if (track && !IsTrackSelected(track)) SetRazorText(track, std::string());
    }
}

}  // namespace

void ZAV_LinkTrackandEditSelection() {
    static int change = GetProjectStateChangeCount(nullptr);
    static Seen seen;
    if (change == GetProjectStateChangeCount(nullptr)) return;

    std::vector<MediaTrack*> razorTracks;
    GetRazorEditTracks(razorTracks);
    std::vector<MediaItem*> items;
    selectedItems(items);
    MediaTrack* firstItemTrack = items.empty() ? nullptr : GetMediaItem_Track(items.front());
    std::vector<MediaTrack*> selected;
    GetSelected(selected);

    PreventUIRefresh(1);
    if (razorTracks != seen.razorTracks) {
        MatchTrackSelection(razorTracks);
    } else if (selected != razorTracks && !selected.empty() && !razorTracks.empty()) {
        moveRazorEditsTo(selected, razorTracks.front());
        seen.razorTracks = selected;
        PreventUIRefresh(-1);
        // The count stays as it was: the next tick runs again and settles what this one moved.
        return;
    } else if (razorTracks.empty() && (items != seen.items || firstItemTrack != seen.firstItemTrack)) {
        std::vector<MediaTrack*> itemTracks;
        for (MediaItem* item : items) itemTracks.push_back(GetMediaItem_Track(item));
        MatchTrackSelection(itemTracks);
    }
    PreventUIRefresh(-1);

    seen.razorTracks = std::move(razorTracks);
    seen.items = std::move(items);
    seen.firstItemTrack = firstItemTrack;
    // Read after this tick's own changes, so that they do not wake the next tick.
    change = GetProjectStateChangeCount(nullptr);
}
