#include <vector>

#include "commands/navigation/navigation.h"
#include "core/option_state.h"
#include "host/reaper_api.h"
#include "model/item_queries.h"
#include "model/razor_edit.h"

namespace {

constexpr int kZoomOut = 1011;
constexpr int kZoomIn = 1012;

// What one smart zoom direction remembers between runs: whether the selection-start focus is
// armed, where the edit cursor stood after its previous run, and the change count it saw then.
struct ZoomMemory {
    bool flag = true;
    bool started = false;
    double position = 0.0;
    int count = 0;
};

void zoomAbout(ZoomMemory& memory, int command, double focus) {
    SetEditCurPos(focus, true, true);
    Main_OnCommand(command, 0);
    SetEditCurPos(memory.position, false, false);
}

// While stopped, zooms about the start of the time selection, else of the razor edits, else of the
// selected items, as long as the project changed since the user last placed the edit cursor.
void smartZoom(ZoomMemory& memory, int command) {
    if (GetPlayState() != 0) {
        Main_OnCommand(command, 0);
        return;
    }
    if (!memory.started) {
        memory.started = true;
        memory.position = GetCursorPosition();
        memory.count = GetProjectStateChangeCount(nullptr);
    }
    if (const int count = GetProjectStateChangeCount(nullptr); count != memory.count) {
        memory.count = count;
        memory.flag = true;
    }
    if (const double cursor = GetCursorPosition(); cursor != memory.position) {
        memory.position = cursor;
        memory.flag = false;
    }
    double start = 0.0, end = 0.0;
    GetSet_LoopTimeRange2(nullptr, false, false, &start, &end, false);
    if (!memory.flag) {
        Main_OnCommand(command, 0);
    } else if (start != end) {
        zoomAbout(memory, command, start);
    } else if (RazorEditExists()) {
        std::vector<RazorEdit> areas;
        Get(areas);
        GetREBounds(areas, start, end);
        zoomAbout(memory, command, start);
    } else if (CountSelectedMediaItems(nullptr) > 0) {
        std::vector<MediaItem*> items;
        GetSelected(items);
        Get(items, start, end);
        zoomAbout(memory, command, start);
    } else {
        Main_OnCommand(command, 0);
    }
}

// The value of the wheel or controller event that ran the command: 64 and above one way, 63 and
// below the other.
bool wheelUp(const char* underscoredId) {
    const ActionData* action = FindAction(underscoredId);
    return action && action->lastValue >= 64;
}

ZoomMemory g_zoomIn;
ZoomMemory g_zoomOut;

}  // namespace

void ZAV_SmartHorizontalZoomIn() {
    smartZoom(g_zoomIn, kZoomIn);
}
void ZAV_SmartHorizontalZoomOut() {
    smartZoom(g_zoomOut, kZoomOut);
}

void ZAV_SmartHorizontalZoomMouse() {
    if (wheelUp("_OB_ZOOMMOUSE")) {
        ZAV_SmartHorizontalZoomOut();
    } else {
        ZAV_SmartHorizontalZoomIn();
    }
}

void ZAV_SmartHorizontalZoomMouseReverse() {
    if (wheelUp("_OB_ZOOMMOUSErev")) {
        ZAV_SmartHorizontalZoomIn();
    } else {
        ZAV_SmartHorizontalZoomOut();
    }
}

void ZAV_HorizontalScroll() {
    constexpr int kScrollStep = 20;
    constexpr int kEditCursorToMouse = 40513;
    CSurf_OnScroll(wheelUp("_OB_HORIONTALSCROLL") ? -kScrollStep : kScrollStep, 0);
    Main_OnCommand(kEditCursorToMouse, 0);
}
