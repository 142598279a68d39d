#include "commands/navigation/cursor_links.h"

#include <vector>

#include "host/reaper_api.h"
#include "model/razor_edit.h"

namespace {
constexpr int kEditCursorToPlayCursor = 40434;
constexpr int kEditCursorToMouse = 40513;
constexpr int kEditCursorToTimeSelectionStart = 40630;
constexpr int kEditCursorToItemsStart = 41173;
constexpr int kStopped = 0;
}  // namespace

void ZAV_LinkPlayAndEditCursor() {
    if (GetPlayState() == kStopped) return;
    PreventUIRefresh(1);
    Main_OnCommand(kEditCursorToPlayCursor, 0);
    PreventUIRefresh(-1);
}

void ZAV_EditInsertionFollowsPlayback() {
    static int state = GetPlayState();
    const int now = GetPlayState();
    if (now == state) return;
    state = now;
    SetEditCurPos(GetPlayPosition(), false, false);
}

void ZAV_LinkEditAndMouseCursor() {
    Main_OnCommand(kEditCursorToMouse, 0);
}

void ZAV_LinkEditCursorWithSelection() {
    if (GetPlayState() != kStopped) return;
    static int count = GetProjectStateChangeCount(nullptr);
    if (count == GetProjectStateChangeCount(nullptr)) return;

    double start = 0.0;
    double end = 0.0;
    GetSet_LoopTimeRange(false, false, &start, &end, false);
    if (start != end) {
        Main_OnCommand(kEditCursorToTimeSelectionStart, 0);
    } else {
        std::vector<RazorEdit> areas;
        Get(areas);
        if (!areas.empty()) {
            GetREBounds(areas, start, end);
            SetEditCurPos(start, true, true);
        } else if (CountSelectedMediaItems(nullptr) > 0) {
            Main_OnCommand(kEditCursorToItemsStart, 0);
        }
    }
    // Read after the move, so that the cursor this tick put in place is not taken for a new change.
    count = GetProjectStateChangeCount(nullptr);
}
