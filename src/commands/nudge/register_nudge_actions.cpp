#include "commands/nudge/fade_nudge.h"
#include "commands/nudge/grid_nudge.h"
#include "core/families.h"
#include "core/register.h"

void RegisterNudgeActions() {
    Register(&ZAV_GridNudgeLeft, "OB_NUDGELEFT",
             "Nudge: Nudge Time, Razor, Items, or Cursor Left by Grid amount");
    Register(&ZAV_GridNudgeRight, "OB_NUDGERIGHT",
             "Nudge: Nudge Time, Razor, Items, or Cursor Right by Grid amount");
    Register(&ZAV_QGridNudgeLeft, "OB_QNUDGELEFT",
             "Nudge: Nudge Time, Razor, Items, or Cursor Left by 1/4 Grid amount");
    Register(&ZAV_QGridNudgeRight, "OB_QNUDGERIGHT",
             "Nudge: Nudge Time, Razor, Items, or Cursor Right by 1/4 Grid amount");
    Register(&ZAV_GridNudgeMouse, "OB_NUDGEMOUSE",
             "Nudge: Nudge Time, Razor, Items, or Cursor (MIDI CC relative/mousewheel)");
    Register(&ZAV_NudgeIncreaseFadeInByGridSize, "OB_NUDGEFADEINplus",
             "Nudge: Increase Item Fade In by Grid Amount");
    Register(&ZAV_NudgeIncreaseFadeOutByGridSize, "OB_NUDGEFADEOUTplus",
             "Nudge: Increase Item Fade Out by Grid Amount");
    Register(&ZAV_NudgeIncreaseBothFadesByGridSize, "OB_NUDGEBOTHFADESplus",
             "Nudge: Increase Both Item Fades by Grid Amount");
    Register(&ZAV_NudgeDecreaseFadeInByGridSize, "OB_NUDGEFADEINminus",
             "Nudge: Decrease Item Fade In by Grid Amount");
    Register(&ZAV_NudgeDecreaseFadeOutByGridSize, "OB_NUDGEFADEOUTminus",
             "Nudge: Decrease Item Fade Out by Grid Amount");
    Register(&ZAV_NudgeDecreaseBothFadesByGridSize, "OB_NUDGEBOTHFADESminus",
             "Nudge: Decrease Both Item Fades by Grid Amount");
    Register(&ZAV_NudgeFadeInByGridMouse, "OB_NUDGEFADEINMOUSE",
             "Nudge: Nudge Item Fade In by Grid Amount (MIDI CC relative/mousewheel)");
    Register(&ZAV_NudgeFadeOutByGridMouse, "OB_NUDGEFADEOUTMOUSE",
             "Nudge: Nudge Item Fade Out by Grid Amount (MIDI CC relative/mousewheel)");
    Register(&ZAV_NudgeFadeBothByGridMouse, "OB_NUDGEFADEBOTHMOUSE",
             "Nudge: Nudge Both Item Fades by Grid Amount (MIDI CC relative/mousewheel)");
}
