#include <vector>

#include "commands/navigation/navigation.h"
#include "host/reaper_api.h"
#include "model/razor_edit.h"

namespace {

struct SelectionEdge {
    int timeSelectionCommand;  // the host's go to start (end) of the time selection
    int itemsCommand;          // the host's move cursor to start (end) of the selected items
    bool atEnd;
};

// The time selection first, then the razor edits, then the selected items.
void moveToSelectionEdge(const SelectionEdge& edge) {
    double start = 0.0, end = 0.0;
    GetSet_LoopTimeRange(false, false, &start, &end, false);
    if (start != end) {
        Main_OnCommand(edge.timeSelectionCommand, 0);
        return;
    }
    std::vector<RazorEdit> areas;
    Get(areas);
    if (!areas.empty()) {
        GetREBounds(areas, start, end);
        SetEditCurPos(edge.atEnd ? end : start, true, true);
    } else if (CountSelectedMediaItems(nullptr) > 0) {
        Main_OnCommand(edge.itemsCommand, 0);
    }
}

}  // namespace

void ZAV_SmartMoveEditCursorToStart() {
    moveToSelectionEdge({40630, 41173, false});
}
void ZAV_SmartMoveEditCursorToEnd() {
    moveToSelectionEdge({40631, 41174, true});
}
