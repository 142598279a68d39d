#include "commands/navigation/move_mode.h"

#include "core/option_state.h"
#include "host/reaper_api.h"

namespace {
constexpr int kEnableLocking = 40569;
constexpr int kDisableLocking = 40570;
constexpr int kClearTimeSelectionLocking = 40572;
constexpr int kClearLeftRightLocking = 40578;
constexpr int kClearUpDownLocking = 40581;
constexpr int kLockItemEdges = 40595;
constexpr int kLockFadeAndVolumeHandles = 40598;
constexpr int kLockItemEnvelopes = 41849;
constexpr int kLockStretchMarkers = 41852;
// The host toggle the mode leaves on while it is on and off while it is off.
constexpr int kModeCompanion = 42307;
}  // namespace

void ZAV_ToggleMoveMode() {
    // Read before anything runs: the locking commands may touch it.
    const bool companionWasOn = GetToggleCommandState(kModeCompanion) > 0;
    if (OptionIsOn("_OB_MOVEMODE")) {
        for (const int command : {kEnableLocking, kLockItemEdges, kLockFadeAndVolumeHandles,
                                  kLockStretchMarkers, kLockItemEnvelopes, kClearTimeSelectionLocking}) {
            Main_OnCommand(command, 0);
        }
        if (!companionWasOn) Main_OnCommand(kModeCompanion, 0);
        Main_OnCommand(kClearLeftRightLocking, 0);
        Main_OnCommand(kClearUpDownLocking, 0);
    } else {
        Main_OnCommand(kDisableLocking, 0);
        if (companionWasOn) Main_OnCommand(kModeCompanion, 0);
    }
}
