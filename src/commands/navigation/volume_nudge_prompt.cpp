#include "commands/navigation/volume_nudge_prompt.h"

#include <cstring>

#include "host/reaper_api.h"

namespace {
constexpr const char* kSection = "ZAV";
constexpr const char* kKey = "VolumeNudge";
// The answer field holds four characters and its terminator.
constexpr int kFieldSize = 5;
}  // namespace

void ZAV_SetVolumeNudgeAmount() {
    const char* stored = HasExtState(kSection, kKey) ? GetExtState(kSection, kKey) : "3";
    char answer[kFieldSize] = {};
    if (stored) std::strncpy(answer, stored, kFieldSize - 1);
    if (!GetUserInputs("Volume Nudge Amount", 1, "Enter Volume Nudge in dB", answer, kFieldSize)) return;
    answer[kFieldSize - 1] = '\0';
    SetExtState(kSection, kKey, answer, true);
}
