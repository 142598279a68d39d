#include "commands/nudge/peak_gain.h"

#include <algorithm>

#include "commands/nudge/wheel_value.h"
#include "core/config_var.h"

namespace {

constexpr const char* kPeakGain = "projpeaksgain";
constexpr double kFactor = 1.2;
constexpr double kHighest = 64.0;
constexpr double kLowest = 1.0;
// Below this a wheel value raises the gain; 63 and above lower it.
constexpr int kWheelRaisesBelow = 63;

double peakGain() {
    return SNM_GetDoubleConfigVar(kPeakGain, 0.0);
}

}  // namespace

void ZAV_IncreasePeakGain() {
    SNM_SetDoubleConfigVar(kPeakGain, std::min(peakGain() * kFactor, kHighest));
}

void ZAV_DecreasePeakGain() {
    SNM_SetDoubleConfigVar(kPeakGain, std::max(peakGain() / kFactor, kLowest));
}

void ZAV_AdjustPeakGainMouse() {
    if (WheelValue("_OB_PEAKGAINMOUSE") < kWheelRaisesBelow) {
        ZAV_IncreasePeakGain();
    } else {
        ZAV_DecreasePeakGain();
    }
}
