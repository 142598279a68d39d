// Take envelope points are kept in take time (seconds from the item start times the play rate), as
// stretch markers are: splits, left trims and healing move them by item time times the rate.
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class TakeEnvelopeTimeTest : public ScenarioFixture {
protected:
    // At play rate 2 the item plays take time 0..16; points at take time 2 (item time 1) and 10 (5).
    void build() {
        scenario("track\nitem 1 0 8 playrate=2\npoint 1:1 Volume 2 1\npoint 1:1 Volume 10 0.5\n");
    }
    Strings times(const std::string& item) { return column("envelope " + item + " Volume", "time"); }
};

TEST_F(TakeEnvelopeTimeTest, ASplitPartsThePointsAtTheCutInTakeTime) {
    build();
    call<SplitMediaItem>(call<GetMediaItem>(static_cast<ReaProject*>(nullptr), 0), 3.0);  // take time 6
    EXPECT_EQ(times("1:1"), (Strings{"2.000000", "6.000000"}));
    EXPECT_EQ(times("1:2"), (Strings{"0.000000", "4.000000"}));
    // Healing puts the right part's points back 3 s x 2 later, the two edge points meeting as one.
    scenario("select items 1:1 1:2\nhost-action 40548\n");
    EXPECT_EQ(times("1:1"), (Strings{"2.000000", "6.000000", "10.000000"}));
}

TEST_F(TakeEnvelopeTimeTest, ALeftTrimMovesThePointsByTheTrimTimesTheRate) {
    build();
    scenario("select items 1:1\ncursor 1\nhost-action 41305\n");
    EXPECT_EQ(times("1:1"), (Strings{"0.000000", "8.000000"}));
    // Setting the rate to 1 keeps them in the material, where they are in take time.
    scenario("host-action 40652\n");
    EXPECT_EQ(times("1:1"), (Strings{"0.000000", "8.000000"}));
    EXPECT_EQ(column("items", "length").at(0), "14.000000");
}

}  // namespace
}  // namespace owltest
