#include "export/export_range.h"

#include <vector>

#include "model/item_queries.h"
#include "model/razor_edit.h"

namespace {

int TrackIndex(MediaTrack* track) {
    return static_cast<int>(GetMediaTrackInfo_Value(track, "IP_TRACKNUMBER")) - 1;
}

}  // namespace

void RangeFromRazorEdits(ReaProject* project, ExportRange& range) {
    std::vector<RazorEdit> areas;
    Get(project, areas);
    if (areas.empty()) return;
    GetREBounds(areas, range.start, range.end);
    range.topTrack = TrackIndex(areas.front().track);
}

void RangeFromSelectedItems(ReaProject* project, ExportRange& range) {
    std::vector<MediaItem*> items;
    GetSelected(project, items);
    if (items.empty()) return;
    Get(items, range.start, range.end);
    range.topTrack = TrackIndex(GetMediaItem_Track(items.front()));
}
