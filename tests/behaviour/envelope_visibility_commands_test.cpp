// The envelope visibility commands through the loaded extension: hiding all envelopes, toggling one
// kind on the selected items or tracks, revealing the envelope of a track control under the mouse.
#include <string>
#include <vector>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class EnvelopeVisibilityCommandsTest : public ScenarioFixture {
protected:
    // "name=0|1" per envelope of track N (from 1), in the track's order.
    Strings trackEnvelopes(int track) {
        Strings shown;
        for (const auto& env : simHost().currentProject().tracks[static_cast<size_t>(track - 1)]->envelopes) {
            shown.push_back(env->name + "=" + (env->visible ? "1" : "0"));
        }
        return shown;
    }
    // The same for the active take of item I of track T.
    Strings takeEnvelopes(int track, int item) {
        Strings shown;
        const auto& items = simHost().currentProject().tracks[static_cast<size_t>(track - 1)]->items;
        const sim::Take* take = items[static_cast<size_t>(item - 1)]->active();
        if (!take) return shown;
        for (const auto& env : take->envelopes) shown.push_back(env->name + "=" + (env->visible ? "1" : "0"));
        return shown;
    }
};

TEST_F(EnvelopeVisibilityCommandsTest, HideCommandsHideTakeTrackOrAllEnvelopesAndRecordNoUndoPoint) {
    const std::string project =
        "track\npoint 1 Volume 0 1\npoint 1 Pan 0 0\nenvelope 1 Pan visible=0\n"
        "item 1 0 2\npoint 1:1 Volume 0 1\npoint 1:1 Pitch 0 2\n"
        "track\npoint 2 Mute 0 1\nitem 2 0 2\nitem 2 3 4\npoint 2:2 Pan 0 0\n";
    const struct {
        const char* action;
        bool tracksHidden;
        bool takesHidden;
    } cases[] = {
        {"ZAV_HIDEENVELOPES", true, true},
        {"ZAV_HIDETRACKENVELOPES", true, false},
        {"ZAV_HIDETAKEENVELOPES", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        startSessionOnNewState(options());
        scenario(project);
        // The envelope is on a take that is no longer the active one.
        sim::Item& second = *simHost().currentProject().tracks[1]->items[1];
        simHost().currentProject().addTake(second);
        second.activeTake = 1;
        scenario(std::string("action ") + c.action + "\n");
        const char* track = c.tracksHidden ? "0" : "1";
        const char* take = c.takesHidden ? "0" : "1";
        EXPECT_EQ(trackEnvelopes(1), (Strings{std::string("Volume=") + track, "Pan=0"}));
        EXPECT_EQ(trackEnvelopes(2), (Strings{std::string("Mute=") + track}));
        EXPECT_EQ(takeEnvelopes(1, 1), (Strings{std::string("Volume=") + take, std::string("Pitch=") + take}));
        EXPECT_EQ(second.takes[0]->envelopes[0]->visible, !c.takesHidden);
        EXPECT_TRUE(undo().empty());
    }
}

TEST_F(EnvelopeVisibilityCommandsTest, HideAllReadsAnEnvelopeOfManyPointsWholeAndKeepsEveryPoint) {
    // Some 60,000 points make a chunk well over a megabyte.
    std::string lines = "track\n";
    for (int i = 0; i < 60000; ++i) lines += "point 1 Volume " + std::to_string(i * 0.01) + " 0.5\n";
    scenario(lines);
    scenario("action ZAV_HIDEENVELOPES\n");
    const sim::Envelope& env = *simHost().currentProject().tracks[0]->envelopes[0];
    EXPECT_FALSE(env.visible);
    ASSERT_EQ(env.points.size(), 60000u);
    EXPECT_DOUBLE_EQ(env.points.back().time, 599.99);
}

}  // namespace
}  // namespace owltest
