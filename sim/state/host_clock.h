// Host time: the headless host's own clock. Nothing takes time unless a scenario or a test lets it
// pass; the loaded extension's monotonic clock reads this time, and timers fall due on it.
#pragma once

#include <chrono>
#include <cstdint>

namespace sim {

class HostClock {
public:
    // The host's timers run this many rounds per second of host time.
    static constexpr int kTimerRoundsPerSecond = 30;
    // What the extension's monotonic clock reads when no time has passed: a real clock is never at its
    // zero, and an extension may take the zero time point for "not set".
    static constexpr std::chrono::nanoseconds kOrigin = std::chrono::hours(1);

    std::chrono::nanoseconds elapsed() const { return m_elapsed; }
    std::chrono::nanoseconds reading() const { return kOrigin + m_elapsed; }
    void advanceTo(std::chrono::nanoseconds elapsed) { m_elapsed = elapsed; }

    // How many timer rounds have fallen due by `elapsed`: round k (from 1) is due at k/30 s.
    static std::int64_t roundsDueBy(std::chrono::nanoseconds elapsed);
    // When round `round` falls due.
    static std::chrono::nanoseconds roundTime(std::int64_t round);

private:
    std::chrono::nanoseconds m_elapsed{0};
};

}  // namespace sim
