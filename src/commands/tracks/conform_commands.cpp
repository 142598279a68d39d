#include <vector>

#include "commands/tracks/conform.h"
#include "model/razor_edit.h"
#include "model/track_queries.h"

namespace {

using TrackOperation = void (*)(MediaTrack*, double, double);

// Over the time selection on the given tracks, or else over each razor area on its own track, with
// the areas' bounds read before anything moves.
void conform(TrackOperation operation, bool selectedTracksOnly, const char* undoText) {
    Undo_BeginBlock();
    double start = 0.0, end = 0.0;
    GetSet_LoopTimeRange2(nullptr, false, false, &start, &end, false);
    if (start != end) {
        std::vector<MediaTrack*> tracks;
        if (selectedTracksOnly) {
            GetSelected(tracks);
        } else {
            GetAll(tracks);
        }
        for (MediaTrack* track : tracks) operation(track, start, end);
    } else if (RazorEditExists()) {
        std::vector<RazorEdit> areas;
        Get(areas);
        for (const RazorEdit& area : areas) operation(area.track, area.start, area.end);
    }
    Undo_EndBlock(undoText, -1);
}

constexpr const char* kInsertText = "CONFORM Insert Time";
constexpr const char* kRemoveText = "CONFORM Remove Time";

}  // namespace

void ZAV_ConformAddTimeSelection() {
    conform(&InsertTime, false, kInsertText);
}
void ZAV_ConformRemoveTimeSelection() {
    conform(&RemoveTime, false, kRemoveText);
}
void ZAV_ConformAddTimeSelectionSelectedTracksOnly() {
    conform(&InsertTime, true, kInsertText);
}
void ZAV_ConformRemoveTimeSelectionSelectedTracksOnly() {
    conform(&RemoveTime, true, kRemoveText);
}
