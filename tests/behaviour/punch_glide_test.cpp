// Punch and glide through the loaded extension: the range from razor areas, selected items or the
// edit cursor; the envelopes chosen by each filter; take time; automation items; the cursor option.
#include <string>
#include <vector>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

// A volume envelope falling linearly from 1.0 at 0 s to 0.0 at 4 s.
constexpr const char* kRamp = "point 1 Volume 0 1\npoint 1 Volume 4 0\n";

class PunchGlideTest : public ScenarioFixture {
protected:
    // "time value" per point, own points first, then each automation item's prefixed "K:".
    Strings points(const std::string& owner, const std::string& name) {
        const Strings times = column("envelope " + owner + " \"" + name + "\"", "time");
        const Strings values = column("envelope " + owner + " \"" + name + "\"", "value");
        const Strings items = column("envelope " + owner + " \"" + name + "\"", "item");
        Strings lines;
        for (size_t i = 0; i < times.size(); ++i) {
            lines.push_back((items[i].empty() ? "" : items[i] + ":") + times[i] + " " + values[i]);
        }
        return lines;
    }
};

TEST_F(PunchGlideTest, RazorEnvelopeAreaIsPunchedOrGlidedFromTheEdgeOrTheCursorValue) {
    const struct {
        const char* action;
        bool fromCursor;
        Strings expected;
    } cases[] = {
        // The punched value is the one at the start: no step in, a step back out at the end.
        {"ZAV_PunchVisibleEnv",
         false,
         {"0.000000 1.000000", "1.000000 0.750000", "2.000000 0.750000", "2.001000 0.499750",
          "4.000000 0.000000"}},
        // The value at the cursor (3 s): steps at both edges.
        {"ZAV_PunchVisibleEnv",
         true,
         {"0.000000 1.000000", "0.999000 0.750250", "1.000000 0.250000", "2.000000 0.250000",
          "2.001000 0.499750", "4.000000 0.000000"}},
        {"ZAV_GlideVisibleEnv",
         false,
         {"0.000000 1.000000", "1.000000 0.750000", "2.000000 0.500000", "4.000000 0.000000"}},
        {"ZAV_GlideVisibleEnv",
         true,
         {"0.000000 1.000000", "1.000000 0.750000", "2.000000 0.250000", "4.000000 0.000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.fromCursor ? " from the cursor" : ""));
        startSessionOnNewState(options());
        scenario(std::string("track\n") + kRamp + "point 1 Volume 1.5 0.625\nrazor 1 1 2 Volume\ncursor 3\n");
        if (c.fromCursor) scenario("action ZAV_PUNCHGLIDEFROMCURSOR\n");
        scenario(std::string("action ") + c.action + "\n");
        EXPECT_EQ(points("1", "Volume"), c.expected);
        EXPECT_EQ(column("project", "cursor"), (Strings{"3.000000"}));
    }
}

TEST_F(PunchGlideTest, EachCommandRecordsItsUndoPointAndUndoRestoresThePoints) {
    const struct {
        const char* action;
        const char* undoText;
    } cases[] = {
        {"ZAV_PunchVisibleEnv", "OB: Punch Visible Envelopes to Selection -1"},
        {"ZAV_PunchAllEnv", "OB: Punch All Envelopes to Selection -1"},
        {"ZAV_PunchRazorEnv", "OB: Punch Selected Envelopes to Selection -1"},
        {"ZAV_GlideVisibleEnv", "OB: Glide Visible Envelopes to Selection -1"},
        {"ZAV_GlideAllEnv", "OB: Glide All Envelopes to Selection -1"},
        {"ZAV_GlideRazorEnv", "OB: Glide Selected Envelopes to Selection -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        startSessionOnNewState(options());
        scenario(std::string("track\n") + kRamp + "point 1 Volume 1.5 0.625\nrazor 1 1 2 Volume\n");
        const Strings before = points("1", "Volume");
        scenario(std::string("action ") + c.action + "\n");
        EXPECT_NE(points("1", "Volume"), before);
        EXPECT_EQ(undo(), (Strings{c.undoText}));
        scenario("undo\n");
        EXPECT_EQ(points("1", "Volume"), before);
    }
}

TEST_F(PunchGlideTest, TakeEnvelopesAreEditedInTakeTime) {
    // The item starts at 10 s; its take envelope counts from there. The play rate plays no part.
    scenario(
        "track\nitem 1 10 14 playrate=2\npoint 1:1 Volume 0 1\npoint 1:1 Volume 4 0\n"
        "razor 1 11 12\n");
    scenario("action ZAV_PunchVisibleEnv\n");
    EXPECT_EQ(points("1:1", "Volume"), (Strings{"0.000000 1.000000", "1.000000 0.750000", "2.000000 0.750000",
                                                "2.001000 0.499750", "4.000000 0.000000"}));
}

TEST_F(PunchGlideTest, AutomationItemsArePunchedBesideTheOwnPointsAndEachIsSorted) {
    // Neither item lies over the range, so the values there are the own points'; each item is edited all
    // the same.
    scenario(std::string("track\n") + kRamp +
             "automation-item 1 Volume 3 1\nautomation-item 1 Volume 5 1\n"
             "point 1 Volume 3.5 0.2 item=1\npoint 1 Volume 5.5 0.6 item=2\npoint 1 Volume 1.5 0.3 item=2\n"
             "razor 1 1 2 Volume\n");
    scenario("action ZAV_GlideAllEnv\n");
    EXPECT_EQ(points("1", "Volume"),
              (Strings{"0.000000 1.000000", "1.000000 0.750000", "2.000000 0.500000", "4.000000 0.000000",
                       "1:1.000000 0.750000", "1:2.000000 0.500000", "1:3.500000 0.200000",
                       "2:1.000000 0.750000", "2:2.000000 0.500000", "2:5.500000 0.600000"}));
}

TEST_F(PunchGlideTest, RazorFilterTakesOnlyEnvelopesOverTheMediaLaneWhereVisibleTakesLanesToo) {
    const std::string project = std::string("track\n") + kRamp +
                                "envelope 1 Volume lane=0\npoint 1 Pan 0 -1\npoint 1 Pan 4 1\n" +
                                "point 1 Mute 0 1\nenvelope 1 Mute visible=0 lane=0\nrazor 1 1 2\n";
    const Strings rampUntouched = {"0.000000 1.000000", "4.000000 0.000000"};
    const Strings panUntouched = {"0.000000 -1.000000", "4.000000 1.000000"};

    scenario(project);
    scenario("action ZAV_PunchRazorEnv\n");
    EXPECT_NE(points("1", "Volume"), rampUntouched);                 // over the media lane
    EXPECT_EQ(points("1", "Pan"), panUntouched);                     // in its own lane
    EXPECT_EQ(points("1", "Mute"), (Strings{"0.000000 1.000000"}));  // hidden

    startSessionOnNewState(options());
    scenario(project);
    scenario("action ZAV_PunchVisibleEnv\n");
    EXPECT_NE(points("1", "Volume"), rampUntouched);
    EXPECT_EQ(points("1", "Pan"), (Strings{"0.000000 -1.000000", "1.000000 -0.500000", "2.000000 -0.500000",
                                           "2.001000 0.000500", "4.000000 1.000000"}));
    EXPECT_EQ(points("1", "Mute"), (Strings{"0.000000 1.000000"}));

    startSessionOnNewState(options());
    scenario(project);
    scenario("action ZAV_PunchAllEnv\n");
    EXPECT_EQ(points("1", "Mute").size(), 3u);  // hidden, still taken: (0, 1), (1, 1), (2, 1)
}

TEST_F(PunchGlideTest, SelectedItemsGiveTheRangeToTheirTrackAndTakeEnvelopes) {
    scenario(std::string("track\n") + kRamp +
             "item 1 1 2 selected=1\npoint 1:1 Pan 0 -1\npoint 1:1 Pan 1 1\n" + "item 1 3 3.5\n");
    scenario("action ZAV_GlideVisibleEnv\n");
    EXPECT_EQ(points("1", "Volume"),
              (Strings{"0.000000 1.000000", "1.000000 0.750000", "2.000000 0.500000", "4.000000 0.000000"}));
    // The take's envelope over [0, 1] of take time: its own ends, from -1 to 1.
    EXPECT_EQ(points("1:1", "Pan"), (Strings{"0.000000 -1.000000", "1.000000 1.000000"}));
    EXPECT_EQ(undo(), (Strings{"OB: Glide Visible Envelopes to Selection -1"}));
}

TEST_F(PunchGlideTest, WithNothingChosenGlideDoesNothingAndPunchMarksTheCursor) {
    const std::string project = std::string("track selected=1\n") + kRamp +
                                "point 1 Pan 0 -1\npoint 1 Pan 4 1\n" +
                                "track\npoint 2 Volume 0 0.5\nselect envelope 2 Volume\ncursor 2\n";
    scenario(project);
    scenario("action ZAV_GlideVisibleEnv\n");
    EXPECT_EQ(points("1", "Volume"), (Strings{"0.000000 1.000000", "4.000000 0.000000"}));
    EXPECT_EQ(points("2", "Volume"), (Strings{"0.000000 0.500000"}));
    EXPECT_EQ(undo(), (Strings{"OB: Glide Visible Envelopes to Selection -1"}));

    scenario("action ZAV_PunchVisibleEnv\n");
    // The selected envelope and every visible envelope of the selected track get a point at the cursor.
    EXPECT_EQ(points("1", "Volume"),
              (Strings{"0.000000 1.000000", "2.000000 0.500000", "4.000000 0.000000"}));
    EXPECT_EQ(points("1", "Pan"), (Strings{"0.000000 -1.000000", "2.000000 0.000000", "4.000000 1.000000"}));
    EXPECT_EQ(points("2", "Volume"), (Strings{"0.000000 0.500000", "2.000000 0.500000"}));

    // The razor form takes the selected envelope only.
    startSessionOnNewState(options());
    scenario(project);
    scenario("action ZAV_PunchRazorEnv\n");
    EXPECT_EQ(points("1", "Volume"), (Strings{"0.000000 1.000000", "4.000000 0.000000"}));
    EXPECT_EQ(points("2", "Volume"), (Strings{"0.000000 0.500000", "2.000000 0.500000"}));
}

}  // namespace
}  // namespace owltest
