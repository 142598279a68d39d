// The channel modes the channel cycles read from the host and step through.
#include "commands/items/channel_cycle.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace owltest {
namespace {

TEST(ChannelCycle, AValueThatIsNoModeCountsAsNormal) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double reported;
        int mode;
    } cases[] = {
        {3.0, 3}, {67.0, 67}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {std::nan(""), 0},
        {inf, 0}, {-inf, 0},  {2147483648.0, 0},  {-2147483649.0, 0}, {1e300, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ChannelModeFromHost(c.reported), c.mode) << c.reported;
}

TEST(ChannelCycle, AModeThatIsNoModeStartsTheCycleFromNormal) {
    EXPECT_EQ(NextMonoMode(ChannelModeFromHost(std::nan("")), 2), 3);
    EXPECT_EQ(NextStereoMode(ChannelModeFromHost(std::nan("")), 6), 67);
    EXPECT_EQ(NextMonoMode(ChannelModeFromHost(1e12), 2), 3);
}

TEST(ChannelCycle, HugeCountsAndModesNeverOverflow) {
    EXPECT_EQ(NextMonoMode(INT_MAX, INT_MAX), 0);
    EXPECT_EQ(NextMonoMode(INT_MAX - 1, INT_MAX), INT_MAX);
    EXPECT_EQ(NextStereoMode(INT_MAX, INT_MAX), 0);
    EXPECT_EQ(NextStereoMode(INT_MAX - 1, INT_MAX), INT_MAX);
    EXPECT_EQ(NextMonoMode(0, INT_MAX), 3);
    EXPECT_EQ(NextStereoMode(0, INT_MAX), 67);
    // A source that reports no channels, or fewer than none, returns every take to normal.
    EXPECT_EQ(NextMonoMode(0, 0), 0);
    EXPECT_EQ(NextMonoMode(0, INT_MIN), 0);
    EXPECT_EQ(NextStereoMode(0, INT_MIN), 0);
}

}  // namespace
}  // namespace owltest
