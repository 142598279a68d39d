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
        EXPECT_EQ(takeEnvelopes(1, 1),
                  (Strings{std::string("Volume=") + take, std::string("Pitch=") + take}));
        EXPECT_EQ(second.takes[0]->envelopes[0]->visible, !c.takesHidden);
        EXPECT_TRUE(undo().empty());
    }
}

TEST_F(EnvelopeVisibilityCommandsTest, HideAllReadsAnEnvelopeOfManyPointsWholeAndKeepsEveryPoint) {
    // Some 60,000 points make a chunk well over a megabyte.
    scenario("track\npoints 1 Volume 60000 0 0.0123456789 0.123456789\n");
    ASSERT_GT(scenario("print chunk track 1\n").size(), 1000000u);
    scenario("action ZAV_HIDEENVELOPES\n");
    const sim::Envelope& env = *simHost().currentProject().tracks[0]->envelopes[0];
    EXPECT_FALSE(env.visible);
    ASSERT_EQ(env.points.size(), 60000u);
    EXPECT_NEAR(env.points.back().time, 59999 * 0.0123456789, 1e-6);
}

TEST_F(EnvelopeVisibilityCommandsTest,
       ItemToggleHidesEverywhereWhenOneShowsItElseShowsAllAddingWhereMissing) {
    // Shown, hidden, missing, and an item without a take, all selected, the item area focused last.
    scenario(
        "track\nitem 1 0 1 selected=1\npoint 1:1 Volume 0 1\npoint 1:1 Pan 0 0\n"
        "item 1 2 3 selected=1\npoint 1:2 Volume 0 1\nenvelope 1:2 Volume visible=0\n"
        "item 1 4 5 selected=1\nitem 1 6 7 selected=1 takes=0\ncontext items\n");
    commands();
    scenario("action ZAV_VOLENVTOGGLE\n");
    EXPECT_EQ(commands(), (std::vector<int>{40693}));
    EXPECT_EQ(takeEnvelopes(1, 1), (Strings{"Volume=0", "Pan=0"}));
    EXPECT_EQ(takeEnvelopes(1, 2), (Strings{"Volume=0"}));
    EXPECT_EQ(takeEnvelopes(1, 3), (Strings{"Volume=0"}));
    EXPECT_EQ(column("items", "selected"), (Strings{"1", "1", "1", "1"}));

    scenario("action ZAV_VOLENVTOGGLE\n");
    // The item without a take stays selected, so the host's command runs again and passes over it.
    // The other envelopes stay hidden.
    EXPECT_EQ(commands(), (std::vector<int>{40693}));
    EXPECT_EQ(takeEnvelopes(1, 1), (Strings{"Volume=1", "Pan=0"}));
    EXPECT_EQ(takeEnvelopes(1, 2), (Strings{"Volume=1"}));
    EXPECT_EQ(takeEnvelopes(1, 3), (Strings{"Volume=1"}));
    EXPECT_EQ(column("items", "selected"), (Strings{"1", "1", "1", "1"}));
    EXPECT_EQ(column("project", "context"), (Strings{"1"}));
    EXPECT_TRUE(undo().empty());
    EXPECT_TRUE(takeFailures().empty());
}

TEST_F(EnvelopeVisibilityCommandsTest, TogglesActOnItemsOrTracksByTheLastContextWithTheirOwnNames) {
    const struct {
        const char* action;
        const char* context;
        Strings track;  // the envelopes of track 1 afterwards
        Strings take;   // those of its item's take
        std::vector<int> commands;
    } cases[] = {
        {"ZAV_VOLENVTOGGLE", "tracks", {"Volume=1"}, {}, {40406}},
        {"ZAV_VOLENVTOGGLE", "items", {}, {"Volume=1"}, {40693}},
        {"ZAV_VOLENVTOGGLE", "envelopes", {"Volume=1"}, {}, {40406}},
        {"ZAV_VOLENVTOGGLE2", "tracks", {"Volume (Pre-FX)=1"}, {}, {40408}},
        {"ZAV_VOLENVTOGGLE2", "items", {}, {"Volume=1"}, {40693}},
        {"ZAV_PANENVTOGGLE", "tracks", {"Pan=1"}, {}, {40407}},
        {"ZAV_PANENVTOGGLE2", "tracks", {"Pan (Pre-FX)=1"}, {}, {40409}},
        {"ZAV_PANENVTOGGLE2", "items", {}, {"Pan=1"}, {40694}},
        {"ZAV_MUTEENVTOGGLE", "tracks", {"Mute=1"}, {}, {40867}},
        // Takes have no mute envelope to add.
        {"ZAV_MUTEENVTOGGLE", "items", {}, {}, {}},
        // Pitch is for items only, whatever the context.
        {"ZAV_PITCHENVTOGGLE", "tracks", {}, {"Pitch=1"}, {41612}},
        {"ZAV_PITCHENVTOGGLE", "envelopes", {}, {"Pitch=1"}, {41612}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.context);
        startSessionOnNewState(options());
        scenario(std::string("track selected=1\nitem 1 0 1 selected=1\ncontext ") + c.context + "\n");
        commands();
        scenario(std::string("action ") + c.action + "\n");
        EXPECT_EQ(trackEnvelopes(1), c.track);
        EXPECT_EQ(takeEnvelopes(1, 1), c.take);
        EXPECT_EQ(commands(), c.commands);
    }
}

TEST_F(EnvelopeVisibilityCommandsTest, TrackToggleKeepsOtherEnvelopesUnlessTheOptionHidesThem) {
    for (bool hideOthers : {true, false}) {
        SCOPED_TRACE(hideOthers ? "hiding the others" : "keeping the others");
        startSessionOnNewState(options());
        scenario(
            "track selected=1\npoint 1 Pan 0 0\ntrack selected=1\npoint 2 Volume 0 1\n"
            "envelope 2 Volume visible=0\ntrack\ncontext tracks\n");
        if (!hideOthers) scenario("action ZAV_HIDEOTHERENVELOPESOPTION\n");
        scenario("action ZAV_VOLENVTOGGLE\n");
        EXPECT_EQ(trackEnvelopes(1), (Strings{"Pan=" + std::string(hideOthers ? "0" : "1"), "Volume=1"}));
        EXPECT_EQ(trackEnvelopes(2), (Strings{"Volume=1"}));
        EXPECT_TRUE(trackEnvelopes(3).empty());
        EXPECT_EQ(column("tracks", "selected"), (Strings{"1", "1", "0"}));
        // The track form leaves the focus where it was.
        EXPECT_EQ(column("project", "context"), (Strings{"0"}));
    }
}

TEST_F(EnvelopeVisibilityCommandsTest, RevealShowsTheEnvelopeOfTheControlUnderTheMouseAlone) {
    const struct {
        const char* part;
        Strings envelopes;  // of track 2 afterwards
        std::vector<int> commands;
    } cases[] = {
        {"volume", {"Pan=0", "Volume=1"}, {40406}},
        {"pan", {"Pan=1", "Volume=0"}, {40407}},
        {"mute", {"Pan=0", "Volume=0", "Mute=1"}, {40867}},
        {"name", {"Pan=0", "Volume=0"}, {}},
    };
    const std::string project =
        "track selected=1\ntrack\npoint 2 Pan 0 0\nenvelope 2 Pan visible=0\npoint 2 Volume 0 1\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        startSessionOnNewState(options());
        scenario(project + "mouse tcp 2 " + c.part + "\n");
        commands();
        scenario("action ZAV_TCPENVELOPEREVEAL\n");
        EXPECT_EQ(column("tracks", "selected"), (Strings{"0", "1"}));
        EXPECT_EQ(trackEnvelopes(2), c.envelopes);
        EXPECT_EQ(commands(), c.commands);
    }

    // Away from every track: nothing changes.
    startSessionOnNewState(options());
    scenario(project + "mouse none\n");
    commands();
    scenario("action ZAV_TCPENVELOPEREVEAL\n");
    EXPECT_EQ(column("tracks", "selected"), (Strings{"1", "0"}));
    EXPECT_EQ(trackEnvelopes(2), (Strings{"Pan=0", "Volume=1"}));
    EXPECT_TRUE(commands().empty());
}

}  // namespace
}  // namespace owltest
