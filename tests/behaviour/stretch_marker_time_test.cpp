// Stretch markers are kept in take time, the item time times the take's play rate, whichever host
// command places or moves them.
#include <string>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class StretchMarkerTimeTest : public ScenarioFixture {
protected:
    std::string markers() {
        std::string text;
        const Strings positions = column("stretch-markers 1:1", "position");
        const Strings sources = column("stretch-markers 1:1", "source");
        for (size_t i = 0; i < positions.size(); ++i) text += positions[i] + "/" + sources[i] + " ";
        return text;
    }
};

TEST_F(StretchMarkerTimeTest, HostCommandsPlaceAndMoveMarkersInTakeTimeAtEveryRate) {
    const struct {
        const char* rate;
        const char* placed;   // at the cursor 3, then at the time selection 4..5
        const char* trimmed;  // after trimming the left edge to 2.5
        const char* reset;    // after setting the item rate to 1.0
    } cases[] = {
        {"1", "1.000000/1.000000 2.000000/2.000000 3.000000/3.000000 ",
         "0.500000/1.000000 1.500000/2.000000 2.500000/3.000000 ",
         "0.500000/1.000000 1.500000/2.000000 2.500000/3.000000 "},
        {"2", "2.000000/2.000000 4.000000/4.000000 6.000000/6.000000 ",
         "1.000000/2.000000 3.000000/4.000000 5.000000/6.000000 ",
         "1.000000/2.000000 3.000000/4.000000 5.000000/6.000000 "},
        {"0.5", "0.500000/0.500000 1.000000/1.000000 1.500000/1.500000 ",
         "0.250000/0.500000 0.750000/1.000000 1.250000/1.500000 ",
         "0.250000/0.500000 0.750000/1.000000 1.250000/1.500000 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        runText(std::string("track\nitem 1 2 8 selected=1 playrate=") + c.rate +
                "\ncursor 3\nhost-action 41842\ntime-selection 4 5\nhost-action 41843\n");
        EXPECT_EQ(markers(), c.placed);
        scenario("cursor 2.5\nhost-action 41305\n");  // Item edit: Trim left edge of item to edit cursor
        EXPECT_EQ(markers(), c.trimmed);
        scenario("host-action 40652\n");  // Item properties: Set item rate to 1.0
        EXPECT_EQ(markers(), c.reset);
    }
}

TEST_F(StretchMarkerTimeTest, ASplitPartsTheMarkersAtTheCutInTakeTime) {
    scenario(
        "track\nitem 1 0 4 selected=1 playrate=2\ncursor 1\nhost-action 41842\ncursor 3\nhost-action 41842\n"
        "cursor 2\nhost-action 40759\n");  // Item: Split items at edit cursor (select right)
    // The cut lies between the markers: each part gets one at its new edge, at take time 4.
    EXPECT_EQ(markers(), "2.000000/2.000000 4.000000/4.000000 ");
    EXPECT_EQ(column("stretch-markers 1:2", "position"), (Strings{"0.000000", "2.000000"}));  // 4 - 4, 6 - 4
    EXPECT_EQ(column("stretch-markers 1:2", "index"), (Strings{"1", "2"}));
    scenario("select items 1:1 1:2\nhost-action 40548\n");  // Item: Heal splits in items
    // The two edge markers meet again as one, on the line between its neighbours.
    EXPECT_EQ(markers(), "2.000000/2.000000 4.000000/4.000000 6.000000/6.000000 ");
}

TEST_F(StretchMarkerTimeTest, TheMarkerAtTheMouseIsInTakeTimeToo) {
    scenario("track\nitem 1 1 3 playrate=0.5\nmouse 1:1 2\nhost-action 41848\n");
    EXPECT_EQ(markers(), "0.500000/0.500000 ");
}

}  // namespace
}  // namespace owltest
