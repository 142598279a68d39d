#include <algorithm>
#include <vector>

#include "commands/navigation/navigation.h"
#include "core/option_state.h"
#include "host/reaper_api.h"
#include "model/razor_edit.h"
#include "model/track_queries.h"

namespace {

// Just past an existing area, so that the tab step finds the stop beyond it rather than the area's
// own edge.
constexpr double kPastArea = 0.00001;

// Marks [from, to] on every selected track, or sets the loop range when no track is selected.
void markRange(double from, double to, double cursorBefore, bool cursorStays) {
    std::vector<MediaTrack*> tracks;
    GetSelected(tracks);
    if (tracks.empty()) {
        double start = std::min(from, to), end = std::max(from, to);
        GetSet_LoopTimeRange2(nullptr, true, true, &start, &end, true);
        return;
    }
    for (MediaTrack* track : tracks) RazorEdit(track, from, to).SetRE();
    if (cursorStays) SetEditCurPos(cursorBefore, true, true);
}

void timeSelection(double& start, double& end) {
    GetSet_LoopTimeRange2(nullptr, false, false, &start, &end, false);
}

}  // namespace

void ZAV_MoveRightToNextItemOrTransientAndAddRazorEdit() {
    const bool cursorStays = OptionIsOn("_OB_SHIFTTABMOVESCURSOR");
    const double before = GetCursorPosition();
    double start = 0.0, end = 0.0;
    timeSelection(start, end);
    double fixed = start != end ? start : before;
    std::vector<RazorEdit> areas;
    Get(areas);
    if (!areas.empty()) {
        fixed = areas.front().start;
        if (fixed > before || cursorStays) SetEditCurPos(areas.front().end + kPastArea, true, true);
        ClearRazorEdits();
    }
    ZAV_MoveRightToNextItemOrTransient();
    markRange(fixed, GetCursorPosition(), before, cursorStays);
}

void ZAV_MoveLeftToNextItemOrTransientAndAddRazorEdit() {
    const bool cursorStays = OptionIsOn("_OB_SHIFTTABMOVESCURSOR");
    const double before = GetCursorPosition();
    double start = 0.0, end = 0.0;
    timeSelection(start, end);
    double fixed = start != end ? end : before;
    std::vector<RazorEdit> areas;
    Get(areas);
    if (!areas.empty()) {
        fixed = areas.front().end;
        if (before > fixed || cursorStays) SetEditCurPos(areas.front().start - kPastArea, true, true);
        ClearRazorEdits();
    }
    ZAV_MoveLeftToNextItemOrTransient();
    markRange(GetCursorPosition(), fixed, before, cursorStays);
}
