#include "commands/navigation/time_selection_link.h"

#include <vector>

#include "host/reaper_api.h"
#include "model/razor_edit.h"

namespace {
constexpr int kTimeSelectionToItems = 40290;
}  // namespace

void ZAV_LinkTimeSelectionToRazorEdits() {
    static int count = GetProjectStateChangeCount(nullptr);
    if (count == GetProjectStateChangeCount(nullptr)) return;

    std::vector<RazorEdit> areas;
    Get(areas);
    if (!areas.empty()) {
        double start = 0.0;
        double end = 0.0;
        GetREBounds(areas, start, end);
        double currentStart = 0.0;
        double currentEnd = 0.0;
        GetSet_LoopTimeRange2(nullptr, false, false, &currentStart, &currentEnd, false);
        if (currentStart != start || currentEnd != end)
            GetSet_LoopTimeRange2(nullptr, true, false, &start, &end, true);
    } else if (CountSelectedMediaItems(nullptr) > 0) {
        Main_OnCommand(kTimeSelectionToItems, 0);
    }
    count = GetProjectStateChangeCount(nullptr);
}
