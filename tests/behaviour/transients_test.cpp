// 40375 / 40376: the edit cursor through the transients the selected items play, found in source
// time and placed through each active take's offset, rate and loop.
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class TransientsTest : public ScenarioFixture {
protected:
    // The cursor after each run of `command`.
    Strings steps(int command, int count) {
        Strings cursors;
        for (int i = 0; i < count; ++i) {
            scenario("host-action " + std::to_string(command) + "\n");
            cursors.push_back(column("project", "cursor").at(0));
        }
        return cursors;
    }
};

TEST_F(TransientsTest, TheCursorStepsThroughTheTransientsTheSelectedItemsPlay) {
    scenario(
        "track\ntrack\n"
        "item 1 10 14 file=a.wav length=10 offset=1\ntransients 1:1 0.5 2 3.5 6\n"
        "item 2 20 22 file=b.wav length=10 playrate=2\ntransients 2:1 5 1 3\n"
        "item 2 30 36 file=c.wav length=2 loop=1\ntransients 2:2 0.5\n"
        "select items 1:1 2:1\ncursor 0\n");
    // 0.5 lies before the offset, 6 past what the item plays, 5 past the faster take's end.
    EXPECT_EQ(steps(40375, 5), (Strings{"11.000000", "12.500000", "20.500000", "21.500000", "21.500000"}));
    EXPECT_EQ(steps(40376, 4), (Strings{"20.500000", "12.500000", "11.000000", "11.000000"}));
    // Unselected items are passed over; a looped source plays its transients on every pass.
    scenario("select items 2:2\ncursor 0\n");
    EXPECT_EQ(steps(40375, 4), (Strings{"30.500000", "32.500000", "34.500000", "34.500000"}));
    // Without a selected item nothing moves.
    scenario("select none\n");
    EXPECT_EQ(steps(40376, 1), Strings{"34.500000"});
}

TEST_F(TransientsTest, TransientsBelongToTheSourceFileNotToAMidiTake) {
    scenario("track\nitem 1 0 4 file=a.wav length=4\nitem 1 10 14 file=a.wav length=4\ntransients 1:2 1\n");
    scenario("select items 1:1\ncursor 0\n");
    EXPECT_EQ(steps(40375, 1), Strings{"1.000000"});  // the other item plays the same file
    EXPECT_NE(errorOfLines("item 1 20 21 midi=1\ntransients 1:3 1\n"), "");
}

}  // namespace
}  // namespace owltest
