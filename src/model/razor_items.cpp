#include "model/razor_items.h"

#include "model/item.h"

MediaItem* SplitToSpan(MediaItem* item, double start, double end) {
    MediaItem* right = SplitMediaItem(item, start);
    MediaItem* piece = right ? right : item;
    SplitMediaItem(piece, end);
    return piece;
}

void SplitItemsAtRazorEdits(std::vector<RazorEdit>& areas) {
    for (RazorEdit& area : areas) {
        if (area.isEnvelope) continue;
        area.GetItems();
        for (MediaItem* item : area.items) SplitToSpan(item, area.start, area.end);
    }
}

void AddStretchMarkersAtRazorEdits(std::vector<RazorEdit>& areas) {
    for (RazorEdit& area : areas) {
        if (area.isEnvelope) continue;
        area.GetItems();
        for (MediaItem* handle : area.items) {
            const Item item(handle);
            MediaItem_Take* take = GetActiveTake(handle);
            if (!take) continue;
            const double start = item.start();
            const double end = item.end();
            // A marker's position counts in the take's own time, which runs at its play rate.
            const double rate = GetMediaItemTakeInfo_Value(take, "D_PLAYRATE");
            for (const double edge : {area.start, area.end}) {
                if (start <= edge && edge <= end)
                    SetTakeStretchMarker(take, -1, (edge - start) * rate, nullptr);
            }
        }
    }
}
