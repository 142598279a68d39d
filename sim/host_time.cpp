#include "host_time.h"

#include "host.h"

namespace sim {

namespace {

void passTo(Host& host, std::chrono::nanoseconds elapsed) {
    const std::chrono::nanoseconds step = elapsed - host.clock.elapsed();
    if (step.count() <= 0) return;
    host.clock.advanceTo(elapsed);
    const double seconds = std::chrono::duration<double>(step).count();
    for (const auto& project : host.projects) project->transport.advance(seconds, project->settings.playrate);
}

}  // namespace

void waitFor(Host& host, std::chrono::nanoseconds time) {
    if (time.count() > 0) passTo(host, host.clock.elapsed() + time);
}

std::int64_t roundsIn(const Host& host, std::chrono::nanoseconds time) {
    if (time.count() <= 0) return 0;
    const std::chrono::nanoseconds start = host.clock.elapsed();
    return HostClock::roundsDueBy(start + time) - HostClock::roundsDueBy(start);
}

std::int64_t idleFor(Host& host, std::chrono::nanoseconds time) {
    if (time.count() <= 0) return 0;
    const std::chrono::nanoseconds end = host.clock.elapsed() + time;
    const std::int64_t first = HostClock::roundsDueBy(host.clock.elapsed()) + 1;
    const std::int64_t last = HostClock::roundsDueBy(end);
    for (std::int64_t round = first; round <= last; ++round) {
        passTo(host, HostClock::roundTime(round));
        host.tick();
    }
    passTo(host, end);
    return last >= first ? last - first + 1 : 0;
}

}  // namespace sim
