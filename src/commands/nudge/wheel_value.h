// The value the host passed with the latest run of a wheel or relative-controller command.
#pragma once

#include "core/option_state.h"

// 0 when the command is not registered.
inline int WheelValue(const char* underscoredId) {
    const ActionData* self = FindAction(underscoredId);
    return self ? self->lastValue : 0;
}

// Above this a wheel value counts as high: one way for 64 and above, the other for 63 and below.
inline constexpr int kWheelHighAbove = 63;
