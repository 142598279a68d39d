#include "commands/items/channel_cycle.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::int64_t kChannelsNormal = 0;
constexpr std::int64_t kMonoBase = 2;     // 2 + k: mono from source channel k
constexpr std::int64_t kStereoBase = 66;  // 66 + k: stereo from source channels k and k + 1

// The next mode after `mode` up to `last`, in 64 bits so that no source's channel count can overflow
// it; past the last channel, or past what the host's int can hold, the take returns to normal.
int Step(std::int64_t mode, std::int64_t last) {
    const std::int64_t next = mode + 1;
    return next > last || next > INT_MAX ? static_cast<int>(kChannelsNormal) : static_cast<int>(next);
}

}  // namespace

int ChannelModeFromHost(double value) {
    if (!(value >= INT_MIN && value <= INT_MAX)) return static_cast<int>(kChannelsNormal);
    return static_cast<int>(value);
}

int NextMonoMode(int mode, int channels) {
    return Step(std::max<std::int64_t>(mode, kMonoBase), kMonoBase + channels);
}

int NextStereoMode(int mode, int channels) {
    return Step(std::max<std::int64_t>(mode, kStereoBase), kStereoBase + channels - 1);
}
