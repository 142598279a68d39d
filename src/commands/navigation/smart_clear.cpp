#include "commands/navigation/project_actions.h"
#include "host/reaper_api.h"
#include "model/envelope_visibility.h"
#include "model/razor_edit.h"

namespace {
constexpr int kClearEnvelopeLatches = 42025;
constexpr int kToolbar = 41679;
constexpr int kRemoveTimeSelection = 40020;
constexpr int kClearRazorAreas = 42406;
constexpr int kUnselectAllItems = 40289;
constexpr int kShowDocker = 40279;

// The envelope family's hide-all command, run as the user would run it.
void hideAllEnvelopes() {
    if (const int command = NamedCommandLookup("_ZAV_HIDEENVELOPES"); command != 0)
        Main_OnCommand(command, 0);
}
}  // namespace

// Clears one layer per press: an open toolbar, the time selection, the razor edits, the item
// selection, the visible envelopes, and last the docker.
void ZAV_SmartClearSessionInfo() {
    Main_OnCommand(kClearEnvelopeLatches, 0);
    // 1 is on; -1 would mean the host has no toggle state for the command.
    if (GetToggleCommandStateEx(0, kToolbar) > 0) {
        Main_OnCommand(kToolbar, 0);
        return;
    }
    double start = 0.0, end = 0.0;
    GetSet_LoopTimeRange2(nullptr, false, false, &start, &end, false);
    if (start != end) {
        Main_OnCommand(kRemoveTimeSelection, 0);
    } else if (RazorEditExists()) {
        Main_OnCommand(kClearRazorAreas, 0);
    } else if (GetSelectedMediaItem(nullptr, 0)) {
        Main_OnCommand(kUnselectAllItems, 0);
    } else if (IsAnyTrackEnvVisible()) {
        hideAllEnvelopes();
    } else {
        Main_OnCommand(kShowDocker, 0);
    }
}
