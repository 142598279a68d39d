// The envelope of the last touched FX parameter: the automatic display on the timer, with its pause
// rule and the single point that follows the knob, and the toggle command on track and take FX.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "link_modes_fixture.h"

namespace owltest {
namespace {

// A track with a shown volume envelope and ReaEQ, and a track with an item whose take has ReaComp.
constexpr const char* kProject =
    "track\npoint 1 Volume 0 1\nfx 1 ReaEQ\n"
    "track\nitem 2 0 4\npoint 2:1 Volume 0 1\nfx 2:1 ReaComp\n";

class LastTouchedFxTest : public LinkModesTest {
protected:
    // "volume=V fx=V" for the owner's volume envelope and its FX parameter envelope ("-" when there is
    // none), V its visibility, from `print envelopes OWNER`.
    std::string shown(const std::string& owner) {
        const Strings names = column("envelopes " + owner, "name");
        const Strings visible = column("envelopes " + owner, "visible");
        const Strings fx = column("envelopes " + owner, "fx");
        std::string volume = "-", parameter = "-";
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == "\"Volume\"") volume = visible[i];
            if (!fx[i].empty()) parameter = visible[i];
        }
        return "volume=" + volume + " fx=" + parameter;
    }
    std::string context() { return column("project", "context").at(0); }
    std::string selectedEnvelope() { return column("project", "envelope").at(0); }
};

TEST_F(LastTouchedFxTest, TurningAKnobShowsItsEnvelopeAndAPauseShowsItAloneAndFocused) {
    scenario(std::string(kProject) + "context tracks\ntouch-fx 1 1 2 0.5\ntick\n");
    // The very first change hides nothing: the pause is measured from that call.
    EXPECT_EQ(shown("1"), "volume=1 fx=1");
    EXPECT_EQ(context(), "0");

    // Changes that follow each other within 700 ms keep the other envelopes.
    scenario("wait 600\ntouch-fx 1 1 2 0.6\ntick\nwait 650\nfx-param 1 1 2 0.7\ntick\n");
    EXPECT_EQ(shown("1"), "volume=1 fx=1");
    EXPECT_EQ(context(), "0");

    // Idle ticks for a second do not restart the measurement: the next change comes after a pause.
    scenario("idle 1000\nfx-param 1 1 2 0.8\ntick\n");
    EXPECT_EQ(shown("1"), "volume=0 fx=1");
    EXPECT_EQ(context(), "2");
    EXPECT_EQ(selectedEnvelope(), "\"1 Gain-Low Shelf / ReaEQ (Cockos)\"");
    EXPECT_TRUE(undo().empty());
}

TEST_F(LastTouchedFxTest, ThePauseIsMeasuredSinceTheLastUpdateNotSinceStartUp) {
    scenario(std::string(kProject) + "context tracks\ntouch-fx 1 1 2 0.1\ntick\n");
    // Updates every 400 ms for two seconds: none of them follows a pause.
    for (int i = 2; i <= 6; ++i) {
        scenario("wait 400\nfx-param 1 1 2 0." + std::to_string(i) + "\ntick\n");
        EXPECT_EQ(shown("1"), "volume=1 fx=1") << i;
    }
    EXPECT_EQ(context(), "0");
    scenario("wait 701\nfx-param 1 1 2 0.9\ntick\n");
    EXPECT_EQ(shown("1"), "volume=0 fx=1");
    EXPECT_EQ(context(), "2");
}

TEST_F(LastTouchedFxTest, WithTheOptionOffAPauseHidesNothingAndFocusesNothing) {
    scenario(std::string(kProject) +
             "context tracks\naction ZAV_HIDEOTHERENVELOPESOPTION\ntouch-fx 1 1 2 0.1\ntick\n"
             "wait 1000\nfx-param 1 1 2 0.2\ntick\n");
    EXPECT_EQ(shown("1"), "volume=1 fx=1");
    EXPECT_EQ(context(), "0");
}

TEST_F(LastTouchedFxTest, AnIdleTickReadsTheParameterOnlyAndTouchesNoChunk) {
    scenario(kProject);
    modes({"ZAV_AUTOSHOWLASTTOUCHED"});  // the only timer that runs
    scenario("touch-fx 1 1 2 0.5\ntick\nclear calls\ntick\n");
    EXPECT_EQ(column("calls", "name"),
              (Strings{"\"GetLastTouchedFX\"", "\"GetTrack\"", "\"TrackFX_GetParam\""}));
    // The same parameter at a new value is a change.
    scenario("fx-param 1 1 2 0.25\nclear calls\ntick\n");
    EXPECT_GT(column("calls", "name").size(), 3u);
}

TEST_F(LastTouchedFxTest, ALonePointFollowsTheKnobInTrimModeOnly) {
    // The parameter's new envelope has one point, at the value it had.
    scenario(std::string(kProject) + "touch-fx 1 1 2 0.5\ntick\n");
    EXPECT_EQ(column("envelope 1 fx:1:2", "value"), (Strings{"0.500000"}));
    scenario("fx-param 1 1 2 0.75\ntick\n");
    EXPECT_EQ(column("envelope 1 fx:1:2", "value"), (Strings{"0.750000"}));
    // In read mode the envelope is the automation: the point stays.
    scenario("set track 1 I_AUTOMODE 1\nfx-param 1 1 2 0.25\ntick\n");
    EXPECT_EQ(column("envelope 1 fx:1:2", "value"), (Strings{"0.750000"}));
    // With two points there is no single value to follow.
    scenario("set track 1 I_AUTOMODE 0\npoint 1 fx:1:2 2 0.75\nfx-param 1 1 2 0.5\ntick\n");
    EXPECT_EQ(column("envelope 1 fx:1:2", "value"), (Strings{"0.750000", "0.750000"}));
}

TEST_F(LastTouchedFxTest, TakeParametersShowTheirEnvelopeAndHideTheItemsOthersAfterAPause) {
    scenario(std::string(kProject) + "context tracks\ntouch-fx 2:1 1 1 0.5\ntick\n");
    EXPECT_EQ(shown("2:1"), "volume=1 fx=1");
    scenario("wait 800\nfx-param 2:1 1 1 0.6\ntick\n");
    EXPECT_EQ(shown("2:1"), "volume=0 fx=1");
    EXPECT_EQ(context(), "2");
    EXPECT_EQ(selectedEnvelope(), "\"2:1 Thresh / ReaComp (Cockos)\"");
    // The track's own envelopes are not the item's.
    EXPECT_EQ(shown("1"), "volume=1 fx=-");
}

TEST_F(LastTouchedFxTest, ToggleOnATrackFxShowsAloneAndFocusedThenHidesEverything) {
    scenario(std::string(kProject) + "action ZAV_AUTOSHOWLASTTOUCHED\ncontext tracks\ntouch-fx 1 1 2 0.5\n");
    scenario("action ZAV_TOGGLELASTTOUCHEDFX\n");
    EXPECT_EQ(shown("1"), "volume=0 fx=1");
    EXPECT_EQ(context(), "2");
    EXPECT_EQ(selectedEnvelope(), "\"1 Gain-Low Shelf / ReaEQ (Cockos)\"");
    scenario("context tracks\naction ZAV_TOGGLELASTTOUCHEDFX\n");
    EXPECT_EQ(shown("1"), "volume=0 fx=0");
    EXPECT_EQ(context(), "0");
    EXPECT_TRUE(undo().empty());
}

TEST_F(LastTouchedFxTest, ToggleOnATakeFxKeepsTheEnvelopeShownAndFocusesItTheSecondTime) {
    scenario(std::string(kProject) +
             "action ZAV_AUTOSHOWLASTTOUCHED\ntouch-fx 2:1 1 1 0.5\ncontext tracks\n");
    scenario("action ZAV_TOGGLELASTTOUCHEDFX\n");
    EXPECT_EQ(shown("2:1"), "volume=0 fx=1");
    EXPECT_EQ(context(), "0");
    scenario("action ZAV_TOGGLELASTTOUCHEDFX\n");
    EXPECT_EQ(shown("2:1"), "volume=0 fx=1");
    EXPECT_EQ(context(), "2");
    EXPECT_EQ(selectedEnvelope(), "\"2:1 Thresh / ReaComp (Cockos)\"");
}

TEST_F(LastTouchedFxTest, ATakeFxIsFoundByItsItemAndTakeNumbers) {
    // The second item of the track, its second take: both numbers count in what the host reports.
    scenario("track\ntrack\nitem 2 0 1\nitem 2 2 3\n");
    sim::Item& item = *simHost().currentProject().tracks[1]->items[1];
    simHost().currentProject().addTake(item);
    item.activeTake = 1;
    scenario("fx 2:2 ReaComp\ntouch-fx 2:2 1 1 0.5\ntick\n");
    EXPECT_EQ(item.takes[1]->envelopes.size(), 1u);
    EXPECT_TRUE(item.takes[0]->envelopes.empty());
    EXPECT_EQ(column("envelopes", "fx"), (Strings{"1"}));
}

TEST_F(LastTouchedFxTest, RecordInputParametersAndNoParameterAreLeftAlone) {
    // ReaEQ is FX 1 of the normal chain: an input-chain number cut to its low bits would name it.
    for (const char* touch : {"touch-fx 1 1 2 0.5 rec=1\n", "touch-fx none\n"}) {
        SCOPED_TRACE(touch);
        startSessionOnNewState(options());
        scenario(kProject);
        modes({"ZAV_AUTOSHOWLASTTOUCHED"});
        scenario(std::string("fx 1 ReaEQ rec=1\n") + touch + "tick\naction ZAV_TOGGLELASTTOUCHEDFX\n");
        EXPECT_EQ(shown("1"), "volume=1 fx=-");
        EXPECT_EQ(column("envelopes", "fx"), (Strings{"", ""}));
        // Nothing further is asked of the host.
        EXPECT_EQ(scenario("clear calls\ntick\nprint calls\n"), "name=\"GetLastTouchedFX\" count=1\n");
        EXPECT_TRUE(takeFailures().empty());
    }
}

}  // namespace
}  // namespace owltest
