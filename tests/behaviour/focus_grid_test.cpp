// Where the user works and the grid, through the host's functions: the cursor context, what lies under
// the mouse over the track control panel, ApplyNudge by the grid, the cut of razor areas, the mute
// envelope commands, the linked loop points and the project sample rate.
#include <string>

#include "host/host_signatures.h"
#include "project/handle.h"
#include "projectfile/project_file.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class FocusGridTest : public ScenarioFixture {
protected:
    MediaTrack* track(int index) { return call<GetTrack>(static_cast<ReaProject*>(nullptr), index); }
    std::string project(const char* key) { return column("project", key).at(0); }
    bool nudge(int flags, int what, int units, double value, bool reverse) {
        return call<ApplyNudge>(static_cast<ReaProject*>(nullptr), flags, what, units, value, reverse, 0);
    }
};

TEST_F(FocusGridTest, TheCursorContextAndTheSelectedEnvelope) {
    scenario("track\nenvelope 1 Volume\n");
    EXPECT_EQ(call<GetCursorContext2>(true), 1);  // a new host: the arrange view
    scenario("context tracks\n");
    EXPECT_EQ(call<GetCursorContext2>(true), 0);
    EXPECT_EQ(call<GetCursorContext2>(false), 0);
    TrackEnvelope* volume = call<GetTrackEnvelope>(track(0), 0);
    call<SetCursorContext>(2, volume);
    EXPECT_EQ(call<GetCursorContext2>(true), 2);
    EXPECT_EQ(call<GetSelectedEnvelope>(static_cast<ReaProject*>(nullptr)), volume);
    EXPECT_EQ(project("envelope"), "\"1 Volume\"");
    call<SetCursorContext>(1, nullptr);  // the arrange view: the envelope stays selected
    EXPECT_EQ(call<GetSelectedEnvelope>(static_cast<ReaProject*>(nullptr)), volume);
    call<SetCursorContext>(2, nullptr);
    EXPECT_EQ(call<GetSelectedEnvelope>(static_cast<ReaProject*>(nullptr)), nullptr);
    call<SetCursorContext>(7, nullptr);
    EXPECT_EQ(call<GetCursorContext2>(true), 2);
}

TEST_F(FocusGridTest, WhatLiesUnderTheMouse) {
    scenario("track\ntrack height=200\ntrack\n");
    const struct {
        const char* line;
        const char* info;
        int track;  // -1: none
    } cases[] = {
        {"mouse tcp 2 name", "tcp", 1},          {"mouse tcp 2 mute", "tcp.mute", 1},
        {"mouse tcp 3 volume", "tcp.volume", 2}, {"mouse tcp 1 pan", "tcp.pan", 0},
        {"mouse track 2 1.5", "arrange", 1},     {"mouse none", "", -1},
    };
    for (const auto& c : cases) {
        scenario(std::string(c.line) + "\n");
        int x = 0, y = 0;
        call<GetMousePosition>(&x, &y);
        char info[32] = "unchanged";
        MediaTrack* found = call<GetThingFromPoint>(x, y, info, static_cast<int>(sizeof info));
        EXPECT_STREQ(info, c.info) << c.line;
        EXPECT_EQ(found, c.track < 0 ? nullptr : track(c.track)) << c.line;
    }
    // A short buffer gets what fits; below the last track there is no track.
    scenario("mouse tcp 1 volume\n");
    int x = 0, y = 0;
    call<GetMousePosition>(&x, &y);
    char info[6] = "";
    call<GetThingFromPoint>(x, y, info, static_cast<int>(sizeof info));
    EXPECT_STREQ(info, "tcp.v");
    EXPECT_EQ(call<GetThingFromPoint>(x, 790, info, static_cast<int>(sizeof info)), nullptr);
}

TEST_F(FocusGridTest, NudgeMovesByTheGridWithoutRounding) {
    scenario("track\nitem 1 1 2 selected=1\nitem 1 3 4 lock=1 selected=1\nitem 1 5 6\ncursor 1.1\n");
    EXPECT_TRUE(nudge(2, 6, 2, 1.0, false));  // a quarter note at 120 BPM, snap flag and all
    EXPECT_EQ(project("cursor"), "1.600000");
    EXPECT_TRUE(nudge(2, 6, 2, 0.25, true));
    EXPECT_EQ(project("cursor"), "1.475000");
    scenario("grid 1\n");
    EXPECT_EQ(project("grid"), "1.000000");
    EXPECT_TRUE(nudge(2, 6, 2, 1.0, false));  // a whole note
    EXPECT_EQ(project("cursor"), "3.475000");
    scenario("grid 0.125\ntempo 60\n");
    EXPECT_TRUE(nudge(0, 6, 2, 2.0, true));
    EXPECT_EQ(project("cursor"), "2.475000");
    EXPECT_TRUE(nudge(0, 6, 0, 475, true));  // milliseconds
    EXPECT_EQ(project("cursor"), "2.000000");
    EXPECT_TRUE(nudge(1, 6, 1, 7, false));  // set to 7 s
    EXPECT_EQ(project("cursor"), "7.000000");
    EXPECT_TRUE(nudge(0, 6, 1, 9, true));  // never before the project start
    EXPECT_EQ(project("cursor"), "0.000000");
    // The selected items, locked ones left where they are.
    EXPECT_TRUE(nudge(2, 0, 2, 3.0, false));
    EXPECT_EQ(column("items", "position"), (Strings{"2.500000", "3.000000", "5.000000"}));
    EXPECT_FALSE(nudge(2, 0, 16, 1.0, false));  // measures.beats: not modelled
    EXPECT_FALSE(nudge(2, 3, 2, 1.0, false));   // the right edge: not modelled
    EXPECT_EQ(column("items", "position"), (Strings{"2.500000", "3.000000", "5.000000"}));
}

TEST_F(FocusGridTest, CutTakesTheRazorAreasContentsFirst) {
    scenario(
        "host-toggle 40621 0\ntrack\ntrack\nitem 1 0 4 name=a\nitem 2 1 3 name=b\nitem 2 5 6 selected=1\n"
        "point 2 Volume 1.5 0.5\npoint 2 Volume 2.5 0.75\npoint 2 Volume 3 1\n"
        "razor 1 1 2\nrazor 2 2 3\nrazor 2 1 2.5 Volume\n");
    scenario("host-action 40699\n");
    EXPECT_EQ(column("items", "position"), (Strings{"0.000000", "2.000000", "1.000000", "5.000000"}));
    EXPECT_EQ(column("items", "end"), (Strings{"1.000000", "4.000000", "2.000000", "6.000000"}));
    EXPECT_EQ(column("tracks", "razor"), (Strings{"\"\"", "\"\""}));
    EXPECT_EQ(column("envelope 2 Volume", "time"), (Strings{"3.000000"}));
    // The cut parts paste back at the cursor, each where it was from the first area's start.
    scenario("cursor 11\nselect tracks 1\nhost-action 42398\n");
    EXPECT_EQ(column("items", "position"),
              (Strings{"0.000000", "2.000000", "11.000000", "1.000000", "5.000000", "12.000000"}));
    // Without areas the selected items go.
    scenario("select items 2:3\nhost-action 40699\n");
    EXPECT_EQ(column("items", "position"),
              (Strings{"0.000000", "2.000000", "11.000000", "1.000000", "5.000000"}));
}

TEST_F(FocusGridTest, TheMuteEnvelopeIsSelectedByOneCommandAndToggledByAnother) {
    scenario("track selected=1\ntrack selected=1\nhost-action 41871\n");
    EXPECT_EQ(call<CountTrackEnvelopes>(track(0)), 0);  // nothing made
    EXPECT_EQ(project("envelope"), "\"\"");
    scenario("host-action 40867\n");
    EXPECT_EQ(column("envelopes", "name"), (Strings{"\"Mute\"", "\"Mute\""}));
    scenario("host-action 40867\n");
    EXPECT_EQ(column("envelopes", "visible"), (Strings{"0", "0"}));
    scenario("host-action 41871\n");
    EXPECT_EQ(project("envelope"), "\"1 Mute\"");
    EXPECT_EQ(column("envelopes", "visible"), (Strings{"0", "0"}));
}

TEST_F(FocusGridTest, LoopPointsFollowTheTimeSelectionInANewHost) {
    double start = 2, end = 5;
    call<GetSet_LoopTimeRange2>(static_cast<ReaProject*>(nullptr), true, false, &start, &end, false);
    EXPECT_EQ(project("loop-start") + " " + project("loop-end"), "2.000000 5.000000");
    scenario("host-toggle 40621 0\n");
    start = 6;
    call<GetSet_LoopTimeRange2>(static_cast<ReaProject*>(nullptr), true, false, &start, &end, false);
    EXPECT_EQ(project("loop-start"), "2.000000");
}

TEST_F(FocusGridTest, TheProjectSampleRate) {
    EXPECT_EQ(call<GetSetProjectInfo>(static_cast<ReaProject*>(nullptr), "PROJECT_SRATE", 0.0, false),
              44100.0);
    EXPECT_EQ(call<GetSetProjectInfo>(static_cast<ReaProject*>(nullptr), "PROJECT_SRATE", 48000.0, true),
              48000.0);
    EXPECT_EQ(call<GetSetProjectInfo>(static_cast<ReaProject*>(nullptr), "PROJECT_SRATE", -1.0, true),
              48000.0);
    EXPECT_EQ(call<GetSetProjectInfo>(static_cast<ReaProject*>(nullptr), "PROJECT_SRATE_USE", 1.0, true),
              1.0);
    EXPECT_EQ(call<GetSetProjectInfo>(static_cast<ReaProject*>(nullptr), "NO_SUCH_KEY", 1.0, true), 0.0);
    const std::string text = sim::projectfile::projectText(simHost().currentProject());
    EXPECT_NE(text.find("  SAMPLERATE 48000 1 0\r\n"), std::string::npos);
    scenario("new-project\n");
    EXPECT_EQ(call<GetSetProjectInfo>(static_cast<ReaProject*>(nullptr), "PROJECT_SRATE", 0.0, false),
              44100.0);
    sim::projectfile::loadProjectText(simHost().currentProject(), text);
    EXPECT_EQ(call<GetSetProjectInfo>(static_cast<ReaProject*>(nullptr), "PROJECT_SRATE", 0.0, false),
              48000.0);
    EXPECT_EQ(column("config projpeaksgain", "value"), (Strings{"1.000000"}));
    scenario("config projpeaksgain 2.5\n");
    EXPECT_EQ(column("config projpeaksgain", "value"), (Strings{"2.500000"}));
}

}  // namespace
}  // namespace owltest
