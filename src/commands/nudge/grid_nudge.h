// Nudging by the project grid: the time selection if there is one, else the contents of the razor
// edits, else the selected items, else the edit cursor. The grid step is measured by letting the host
// nudge the edit cursor one grid unit and reading how far it went.
#pragma once

// The length of one grid step at the edit cursor, in seconds (whatever the name says).
double GridLengthInMS();

// Shifts the time selection by direction x step; a step of exactly 0 is one measured grid step.
void NudgeTimeSelectionByGrid(double step, double direction);

// amount in grid units; reverse moves left (earlier).
void GridNudge(double amount, bool reverse);

void ZAV_GridNudgeLeft();
void ZAV_GridNudgeRight();
void ZAV_QGridNudgeLeft();
void ZAV_QGridNudgeRight();
void ZAV_GridNudgeMouse();
