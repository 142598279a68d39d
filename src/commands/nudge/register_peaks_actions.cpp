#include "commands/nudge/peak_gain.h"
#include "core/families.h"
#include "core/register.h"

void RegisterPeaksActions() {
    Register(&ZAV_IncreasePeakGain, "OB_INCREASEPEAKS", "Peaks: Increase Project Peak Gain more");
    Register(&ZAV_DecreasePeakGain, "OB_DECREASEPEAKS", "Peaks: Decrease Project Peak Gain more");
    Register(&ZAV_AdjustPeakGainMouse, "OB_PEAKGAINMOUSE",
             "Peaks: Adjust Project Peak Gain (MIDI CC relative/mousewheel");
}
