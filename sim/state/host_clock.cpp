#include "state/host_clock.h"

namespace sim {

namespace {
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
}

std::int64_t HostClock::roundsDueBy(std::chrono::nanoseconds elapsed) {
    // Whole seconds first, so that the product stays far inside 64 bits for any time a session reaches.
    const std::int64_t ns = elapsed.count();
    const std::int64_t seconds = ns / kNanosecondsPerSecond;
    const std::int64_t rest = ns % kNanosecondsPerSecond;
    return seconds * kTimerRoundsPerSecond + rest * kTimerRoundsPerSecond / kNanosecondsPerSecond;
}

std::chrono::nanoseconds HostClock::roundTime(std::int64_t round) {
    const std::int64_t seconds = round / kTimerRoundsPerSecond;
    const std::int64_t rest = round % kTimerRoundsPerSecond;
    // Rounded up, so that the round is due at the first nanosecond not before k/30 s.
    const std::int64_t restNs =
        (rest * kNanosecondsPerSecond + kTimerRoundsPerSecond - 1) / kTimerRoundsPerSecond;
    return std::chrono::nanoseconds(seconds * kNanosecondsPerSecond + restNs);
}

}  // namespace sim
