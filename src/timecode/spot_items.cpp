#include "timecode/spot_items.h"

#include <algorithm>
#include <vector>

#include "host/reaper_api.h"
#include "model/item.h"
#include "model/item_queries.h"

namespace {
constexpr int kMoveItemsToEditCursor = 41205;  // snap offset of the earliest item to the cursor
}

void SpotSelectedItems(bool bySyncPoint) {
    if (bySyncPoint) {
        Main_OnCommand(kMoveItemsToEditCursor, 0);
        return;
    }
    std::vector<Item> items;
    GetSelected(items);
    if (items.empty()) return;
    double earliest = items.front().position();
    for (const Item& item : items) earliest = std::min(earliest, item.position());
    const double offset = GetCursorPosition() - earliest;
    if (offset == 0.0) return;
    Undo_BeginBlock();
    for (Item& item : items) item.position_set(item.position() + offset);
    Undo_EndBlock("Spot Items to Timecode", -1);
    UpdateArrange();
}
