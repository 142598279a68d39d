// A stopwatch on the monotonic clock, read in whole milliseconds. tick() starts a new measurement,
// tock() marks its end; duration() is the time between the two.
#pragma once

#include <chrono>

#include "host/steady_clock.h"

class Stopwatch {
public:
    using Clock = ob::host::SteadyClock;

    Stopwatch() : m_start(Clock::now()) {}

    void tick() {
        m_end = Clock::time_point();
        m_start = Clock::now();
    }
    void tock() { m_end = Clock::now(); }
    long long duration() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_end - m_start).count();
    }

private:
    Clock::time_point m_start;
    Clock::time_point m_end;
};
