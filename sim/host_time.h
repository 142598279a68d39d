// Letting host time pass: the clock the extension reads moves, playing transports move with it, and
// while the host idles its timers run every 1/30 s of it.
#pragma once

#include <chrono>
#include <cstdint>

namespace sim {

class Host;

// The most timer rounds one call may run: over nine hours of the host's timers.
inline constexpr std::int64_t kMostTimerRounds = 1000000;

// `time` passes without any timer running, as while the host is busy.
void waitFor(Host& host, std::chrono::nanoseconds time);
// `time` passes as it does in the host: every timer round that falls due in it runs, at its time.
// Returns the number of rounds run.
std::int64_t idleFor(Host& host, std::chrono::nanoseconds time);
// The number of rounds `idleFor(host, time)` would run.
std::int64_t roundsIn(const Host& host, std::chrono::nanoseconds time);

}  // namespace sim
