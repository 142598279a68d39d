// Host time: the clock the extension reads, timers every 1/30 s while the host idles, their order,
// and the scenario lines that let time pass.
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "host/steady_clock.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace std::chrono_literals;

// What the test's own timers saw: which one ran, and the host's clock at the time.
std::vector<std::string> g_calls;
std::vector<long long> g_readings;

long long clockOf(sim::Host& host) {
    void* address = host.lookup(ob::host::kHostClockName);
    ob::host::HostClockReading reading = nullptr;
    std::memcpy(&reading, &address, sizeof reading);
    return reading ? reading() : -1;
}

void timerA() {
    g_calls.push_back("A");
    g_readings.push_back(clockOf(sim::Host::current()));
}
void timerB() {
    g_calls.push_back("B");
}
void timerC() {
    g_calls.push_back("C");
}

class HostTimeTest : public ScenarioFixture {
protected:
    void SetUp() override {
        g_calls.clear();
        g_readings.clear();
    }

    void timer(TimerCallback fn, bool on = true) {
        sim::CurrentHost scope(simHost());
        using Register = int (*)(const char*, void*);
        Register pluginRegister = nullptr;
        void* address = simHost().lookup("plugin_register");
        std::memcpy(&pluginRegister, &address, sizeof pluginRegister);
        void* callback = nullptr;
        std::memcpy(&callback, &fn, sizeof fn);
        pluginRegister(on ? "timer" : "-timer", callback);
    }

    long long reading() {
        sim::CurrentHost scope(simHost());
        return clockOf(simHost());
    }
};

constexpr long long kOrigin = std::chrono::nanoseconds(sim::HostClock::kOrigin).count();

TEST_F(HostTimeTest, TheClockMovesOnlyWhenALineLetsTimePass) {
    scenario("track\nprint tracks\ntick 5\n");
    EXPECT_EQ(reading(), kOrigin);
    scenario("wait 250\n");
    EXPECT_EQ(reading(), kOrigin + 250'000'000);
    scenario("idle 0.5\n");
    EXPECT_EQ(reading(), kOrigin + 250'500'000);
}

TEST_F(HostTimeTest, EachHostKeepsItsOwnTime) {
    scenario("wait 1000\n");
    sim::HostOptions other = options();
    TemporaryDir otherState;
    other.stateDir = otherState.path();
    sim::Host second(other);
    {
        sim::CurrentHost scope(second);
        EXPECT_EQ(clockOf(second), kOrigin);
    }
    EXPECT_EQ(reading(), kOrigin + 1'000'000'000);
}

TEST_F(HostTimeTest, IdleRunsTimersEvery30thOfASecondOfHostTimeAtTheirTime) {
    timer(&timerA);
    const struct {
        const char* line;
        size_t rounds;  // all rounds run so far
    } steps[] = {
        {"idle 20", 0},     // the first round falls due at 33.3 ms
        {"idle 20", 1},     // 40 ms: it has
        {"idle 1000", 31},  // 1040 ms: rounds 1..31
        {"wait 1000", 31},  // rounds due while waiting are skipped
        {"idle 10", 31},    // 2050 ms: round 61 was due at 2033 ms, within the wait
        {"idle 20", 32},    // 2070 ms: round 62 at 2066.7 ms
        {"tick 3", 35},     // at the current time
    };
    for (const auto& step : steps) {
        scenario(std::string(step.line) + "\n");
        EXPECT_EQ(g_calls.size(), step.rounds) << step.line;
    }
    ASSERT_EQ(g_readings.size(), 35u);
    EXPECT_EQ(g_readings[0], kOrigin + 33'333'334);      // round 1
    EXPECT_EQ(g_readings[30], kOrigin + 1'033'333'334);  // round 31
    EXPECT_EQ(g_readings[31], kOrigin + 2'066'666'667);  // round 62
    EXPECT_EQ(g_readings[32], kOrigin + 2'070'000'000);  // ticks run now
}

TEST_F(HostTimeTest, TimersRunInRegistrationOrderAndOneRegisteredAgainGoesLast) {
    timer(&timerA);
    timer(&timerB);
    timer(&timerC);
    timer(&timerA);  // already running: stays where it is
    scenario("tick\n");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "B", "C"}));
    timer(&timerA, false);
    timer(&timerA);
    g_calls.clear();
    scenario("tick\n");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B", "C", "A"}));
}

TEST_F(HostTimeTest, TimeLinesRefuseWhatCannotRun) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"tick 1000001", "a tick count is 0 to 1000000"},
        {"tick -1", "a tick count is 0 to 1000000"},
        {"wait -1", "a time is 0 to 1000000000 ms"},
        {"idle 1000000001", "a time is 0 to 1000000000 ms"},
        {"idle 33333367", "would run 1000001 timer rounds"},
        {"wait abc", "not a number"},
        {"idle", "usage: idle MS"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(errorOf(std::string(c.line) + "\n").find(c.error), std::string::npos) << c.line;
    }
    EXPECT_EQ(errorOf("idle 33333366\n"), "");  // exactly the most rounds
}

}  // namespace
}  // namespace owltest
