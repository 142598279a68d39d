// The monotonic clock the extension reads. In the host it is std::chrono::steady_clock itself. A host
// that keeps time of its own (the headless host, whose time passes only when a scenario says so) hands
// out its reading through the function lookup under kHostClockName; the extension's clock then reads
// that. The host's documented lookup has no such name, so there the real clock stays.
#pragma once

#include <chrono>

#include "host/reaper_api.h"

namespace ob::host {

// The lookup name of a host's own monotonic clock, and its type: nanoseconds on that host's clock.
inline constexpr const char* kHostClockName = "OB_HostMonotonicClockNs";
using HostClockReading = long long (*)();

// A Clock in the standard's sense, with std::chrono::steady_clock's time points, so that code using it
// mixes freely with the standard clock's durations.
struct SteadyClock {
    using duration = std::chrono::steady_clock::duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::steady_clock::time_point;
    static constexpr bool is_steady = true;

    static time_point now() noexcept;
};

// Takes the host's own clock from `lookup` when it offers one; otherwise, or with no lookup, the clock
// is the real steady clock.
void bindSteadyClock(HostLookup lookup);

}  // namespace ob::host
