#include "host/steady_clock.h"

#include <cstring>

namespace ob::host {

namespace {
HostClockReading g_hostClock = nullptr;
}  // namespace

SteadyClock::time_point SteadyClock::now() noexcept {
    if (!g_hostClock) return std::chrono::steady_clock::now();
    const std::chrono::nanoseconds reading(g_hostClock());
    return time_point(std::chrono::duration_cast<duration>(reading));
}

void bindSteadyClock(HostLookup lookup) {
    void* address = lookup ? lookup(kHostClockName) : nullptr;
    HostClockReading reading = nullptr;
    if (address) std::memcpy(&reading, &address, sizeof reading);
    g_hostClock = reading;
}

}  // namespace ob::host
