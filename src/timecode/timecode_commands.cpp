#include "timecode/timecode_commands.h"

#include "timecode/timecode_windows.h"

void ZAV_GoToTimecode() {
    GoToTimecodeWindow::start();
}

// Registered as a toggle: its on/off state flips on each run, as for any toggle, and the window
// opens (or takes the focus) either way.
void ZAV_SpotToTimecode() {
    SpotToTimecodeWindow::start();
}
