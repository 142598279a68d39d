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

// Steps like tab and marks from a fixed end to where the cursor arrives: the start (rightward) or
// end (leftward) of the first razor edit, else of the time selection, else the cursor itself.
void shiftTab(bool rightward) {
    const bool cursorStays = OptionIsOn("_OB_SHIFTTABMOVESCURSOR");
    const double before = GetCursorPosition();
    double start = 0.0, end = 0.0;
    GetSet_LoopTimeRange2(nullptr, false, false, &start, &end, false);
    double fixed = start == end ? before : rightward ? start : end;
    std::vector<RazorEdit> areas;
    Get(areas);
    if (!areas.empty()) {
        const RazorEdit& first = areas.front();
        fixed = rightward ? first.start : first.end;
        if ((rightward ? fixed > before : before > fixed) || cursorStays) {
            SetEditCurPos(rightward ? first.end + kPastArea : first.start - kPastArea, true, true);
        }
        ClearRazorEdits();
    }
    if (rightward) {
        ZAV_MoveRightToNextItemOrTransient();
    } else {
        ZAV_MoveLeftToNextItemOrTransient();
    }
    const double arrived = GetCursorPosition();
    markRange(rightward ? fixed : arrived, rightward ? arrived : fixed, before, cursorStays);
}

}  // namespace

void ZAV_MoveRightToNextItemOrTransientAndAddRazorEdit() {
    shiftTab(true);
}
void ZAV_MoveLeftToNextItemOrTransientAndAddRazorEdit() {
    shiftTab(false);
}
