// The extension's monotonic clock: the real steady clock, or the time of the host it is bound to.
#include "host/steady_clock.h"

#include <chrono>

#include "host_time.h"
#include "model/model_fixture.h"

namespace owltest {
namespace {

using namespace std::chrono_literals;

TEST(SteadyClockTest, WithoutAHostClockItIsTheRealSteadyClock) {
    ob::host::bindSteadyClock(nullptr);
    const auto before = std::chrono::steady_clock::now();
    const auto now = ob::host::SteadyClock::now();
    const auto after = std::chrono::steady_clock::now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

class BoundSteadyClockTest : public ModelTest {
protected:
    void TearDown() override {
        ModelTest::TearDown();
        ob::host::bindSteadyClock(nullptr);
    }
};

TEST_F(BoundSteadyClockTest, BoundToTheHeadlessHostItReadsHostTime) {
    const auto start = ob::host::SteadyClock::now();
    EXPECT_EQ(start.time_since_epoch(), sim::HostClock::kOrigin);
    EXPECT_EQ(ob::host::SteadyClock::now(), start);  // nothing passes by itself
    sim::waitFor(host(), 1500ms);
    EXPECT_EQ(ob::host::SteadyClock::now() - start, 1500ms);
    sim::idleFor(host(), 20ms);
    EXPECT_EQ(ob::host::SteadyClock::now() - start, 1520ms);
}

}  // namespace
}  // namespace owltest
