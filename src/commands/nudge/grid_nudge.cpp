#include "commands/nudge/grid_nudge.h"

#include <vector>

#include "commands/nudge/wheel_value.h"
#include "host/reaper_api.h"
#include "model/razor_edit.h"

namespace {

// ApplyNudge: snap, in grid units, the edit cursor or the selected items.
constexpr int kSnap = 2;
constexpr int kGridUnits = 2;
constexpr int kEditCursor = 6;
constexpr int kItemPositions = 0;

constexpr int kTrimBehindItems = 41117;
constexpr int kDisableTrimBehindItems = 41121;
constexpr int kCutItems = 40699;
constexpr int kPaste = 42398;
constexpr int kCursorToStartOfItems = 41173;

void nudgeCursor(double amount, bool reverse) {
    ApplyNudge(nullptr, kSnap, kEditCursor, kGridUnits, amount, reverse, 0);
}

void timeSelection(double& start, double& end) {
    GetSet_LoopTimeRange2(nullptr, false, false, &start, &end, false);
}

// Without a time selection: the razor edits' contents are cut and pasted at the moved cursor.
void nudgeRazorItemsOrCursor(double amount, bool reverse) {
    std::vector<RazorEdit> areas;
    Get(areas);
    if (!areas.empty()) {
        double first = 0.0, last = 0.0;
        GetREBounds(areas, first, last);
        SetEditCurPos(first, true, true);
        Main_OnCommand(kCutItems, 0);
        nudgeCursor(amount, reverse);
        Main_OnCommand(kPaste, 0);
    } else if (GetSelectedMediaItem(nullptr, 0)) {
        ApplyNudge(nullptr, kSnap, kItemPositions, kGridUnits, amount, reverse, 0);
        Main_OnCommand(kCursorToStartOfItems, 0);
    } else {
        nudgeCursor(amount, reverse);
    }
}

void nudge(double amount, bool reverse) {
    Undo_BeginBlock();
    GridNudge(amount, reverse);
    Undo_EndBlock("Nudge", -1);
}

}  // namespace

double GridLengthInMS() {
    const double before = GetCursorPosition();
    nudgeCursor(1.0, false);
    const double after = GetCursorPosition();
    SetEditCurPos(before, true, true);
    return after - before;
}

void NudgeTimeSelectionByGrid(double step, double direction) {
    if (step == 0.0) step = GridLengthInMS();
    double start = 0.0, end = 0.0;
    timeSelection(start, end);
    start += direction * step;
    end += direction * step;
    // The time selection itself: loop points linked to it follow on their own.
    GetSet_LoopTimeRange2(nullptr, true, false, &start, &end, true);
}

void GridNudge(double amount, bool reverse) {
    const int trimBehind = GetToggleCommandStateEx(0, kTrimBehindItems);
    double start = 0.0, end = 0.0;
    timeSelection(start, end);
    if (start != end) {
        nudgeCursor(amount, reverse);
        // A whole measured step whatever the amount.
        NudgeTimeSelectionByGrid(0.0, reverse ? -1.0 : 1.0);
    } else {
        nudgeRazorItemsOrCursor(amount, reverse);
    }
    if (trimBehind == 0) Main_OnCommand(kDisableTrimBehindItems, 0);
}

void ZAV_GridNudgeLeft() {
    nudge(1.0, true);
}
void ZAV_GridNudgeRight() {
    nudge(1.0, false);
}
void ZAV_QGridNudgeLeft() {
    nudge(0.25, true);
}
void ZAV_QGridNudgeRight() {
    nudge(0.25, false);
}

void ZAV_GridNudgeMouse() {
    Undo_BeginBlock();
    // A high value moves left.
    GridNudge(1.0, WheelValue("_OB_NUDGEMOUSE") > kWheelHighAbove);
    Undo_EndBlock("Nudge", 0);
}
