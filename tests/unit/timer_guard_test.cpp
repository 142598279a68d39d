// Timers run under the command guard: what a timer throws is reported and never reaches the host.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/guard.h"
#include "core/register.h"
#include "fake_host.h"

namespace owltest {
namespace {

int g_calls = 0;
void throwsError() {
    ++g_calls;
    throw std::runtime_error("the razor text ran out");
}
void throwsAnything() {
    ++g_calls;
    throw 7;
}

TEST(TimerGuardTest, AThrowingTimerIsReportedOnTheConsoleAndKeepsRunning) {
    ActionMap.clear();
    FakeHost host;
    host.install();
    g_calls = 0;
    Register(&Guarded<&throwsError>, "TEST_THROWING_TIMER", "Test: Throwing Timer", 1, defer);
    Register(&Guarded<&throwsAnything>, "TEST_THROWING_TIMER2", "Test: Throwing Timer 2", 1, defer);
    ASSERT_EQ(host.timers.size(), 2u);
    for (int tick = 0; tick < 2; ++tick) {
        for (TimerCallback timer : host.timers) EXPECT_NO_THROW(timer());
    }
    EXPECT_EQ(g_calls, 4);
    ASSERT_EQ(host.console.size(), 8u);
    EXPECT_EQ(host.console[0], "the razor text ran out");
    EXPECT_EQ(host.console[2], "Owlbridge: a command failed");
}

}  // namespace
}  // namespace owltest
