#include "commands/razor/razor_item_edits.h"

#include <vector>

#include "host/reaper_api.h"
#include "model/razor_edit.h"
#include "model/razor_items.h"

void ZAV_AddStretchMarkersAtRazorEdits() {
    std::vector<RazorEdit> areas;
    Get(areas);
    if (areas.empty()) return;
    Undo_BeginBlock();
    AddStretchMarkersAtRazorEdits(areas);
    Undo_EndBlock("Add Stretch Markers", -1);
}

void ZAV_AutoSplitItemsAtRazorEdits() {
    // Kept from tick to tick, so that an idle tick reuses what the last one allocated.
    static std::vector<RazorEdit> areas;
    Get(areas);
    SplitItemsAtRazorEdits(areas);
}
