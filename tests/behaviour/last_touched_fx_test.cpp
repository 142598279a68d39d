// The envelope of the last touched FX parameter: the automatic display on the timer, with its pause
// rule and the single point that follows the knob, and the toggle command on track and take FX.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

// A track with a shown volume envelope and ReaEQ, and a track with an item whose take has ReaComp.
constexpr const char* kProject =
    "track\npoint 1 Volume 0 1\nfx 1 ReaEQ\n"
    "track\nitem 2 0 4\npoint 2:1 Volume 0 1\nfx 2:1 ReaComp\n";

class LastTouchedFxTest : public ScenarioFixture {
protected:
    // "NAME visible" per envelope of the owner, from `print envelopes OWNER`.
    Strings envelopes(const std::string& owner) {
        const Strings names = column("envelopes " + owner, "name");
        const Strings visible = column("envelopes " + owner, "visible");
        Strings shown;
        for (size_t i = 0; i < names.size(); ++i) shown.push_back(names[i] + " " + visible[i]);
        return shown;
    }
    std::string context() { return column("project", "context").at(0); }
    std::string selectedEnvelope() { return column("project", "envelope").at(0); }
};

TEST_F(LastTouchedFxTest, TurningAKnobShowsItsEnvelopeAndAPauseShowsItAloneAndFocused) {
    scenario(std::string(kProject) + "touch-fx 1 1 2 0.5\ntick\n");
    // The very first change hides nothing: the pause is measured from that call.
    const Strings first = envelopes("1");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], "\"Volume\" 1");
    EXPECT_EQ(first[1].substr(first[1].size() - 2), " 1");

    // Changes that follow each other within 700 ms keep the other envelopes.
    scenario("fx-param 1 1 2 0.6\nwait 600\ntouch-fx 1 1 2 0.7\ntick\n");
    EXPECT_EQ(envelopes("1")[0], "\"Volume\" 1");

    // Idle ticks for a second do not restart the measurement: the next change comes after a pause.
    scenario("idle 1000\ntouch-fx 1 1 2 0.8\ntick\n");
    const Strings paused = envelopes("1");
    EXPECT_EQ(paused[0], "\"Volume\" 0");
    EXPECT_EQ(paused[1].substr(paused[1].size() - 2), " 1");
    EXPECT_EQ(context(), "2");
}

TEST_F(LastTouchedFxTest, ThePauseIsMeasuredSinceTheLastUpdateNotSinceStartUp) {
    scenario(std::string(kProject) + "touch-fx 1 1 2 0.1\ntick\n");
    // Updates every 400 ms for two seconds: none of them follows a pause.
    for (int i = 2; i <= 6; ++i) {
        scenario("wait 400\ntouch-fx 1 1 2 0." + std::to_string(i) + "\ntick\n");
        EXPECT_EQ(envelopes("1")[0], "\"Volume\" 1") << i;
    }
    EXPECT_EQ(context(), "0");
    scenario("wait 701\ntouch-fx 1 1 2 0.9\ntick\n");
    EXPECT_EQ(envelopes("1")[0], "\"Volume\" 0");
}

TEST_F(LastTouchedFxTest, WithTheOptionOffAPauseHidesNothingAndFocusesNothing) {
    scenario(std::string(kProject) +
             "action ZAV_HIDEOTHERENVELOPESOPTION\ntouch-fx 1 1 2 0.1\ntick\n"
             "wait 1000\ntouch-fx 1 1 2 0.2\ntick\n");
    EXPECT_EQ(envelopes("1")[0], "\"Volume\" 1");
    EXPECT_EQ(context(), "0");
}

TEST_F(LastTouchedFxTest, AnIdleTickReadsTheParameterOnlyAndTouchesNoChunk) {
    scenario(std::string(kProject) + "touch-fx 1 1 2 0.5\ntick\nclear calls\ntick\n");
    EXPECT_EQ(column("calls", "name"),
              (Strings{"\"GetLastTouchedFX\"", "\"GetTrack\"", "\"TrackFX_GetParam\""}));
    // The same parameter at a new value is a change.
    scenario("fx-param 1 1 2 0.25\nclear calls\ntick\n");
    EXPECT_GT(column("calls", "name").size(), 3u);
}

TEST_F(LastTouchedFxTest, ALonePointFollowsTheKnobInTrimModeOnly) {
    scenario(std::string(kProject) + "touch-fx 1 1 2 0.5\ntick\n");
    // The new envelope has no point yet: nothing to follow.
    scenario("point 1 fx:1:2 1 0.5\ntouch-fx 1 1 2 0.75\ntick\n");
    EXPECT_EQ(column("envelope 1 fx:1:2", "value"), (Strings{"0.750000"}));
    scenario("set track 1 I_AUTOMODE 1\ntouch-fx 1 1 2 0.25\ntick\n");
    EXPECT_EQ(column("envelope 1 fx:1:2", "value"), (Strings{"0.750000"}));
}

TEST_F(LastTouchedFxTest, TakeParametersShowTheirEnvelopeAndHideTheItemsOthersAfterAPause) {
    scenario(std::string(kProject) + "touch-fx 2:1 1 1 0.5\ntick\n");
    const Strings first = envelopes("2:1");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], "\"Volume\" 1");
    scenario("wait 800\ntouch-fx 2:1 1 1 0.6\ntick\n");
    const Strings paused = envelopes("2:1");
    EXPECT_EQ(paused[0], "\"Volume\" 0");
    EXPECT_EQ(paused[1].substr(paused[1].size() - 2), " 1");
    EXPECT_EQ(context(), "2");
}

TEST_F(LastTouchedFxTest, ToggleOnATrackFxShowsAloneAndFocusedThenHidesEverything) {
    scenario(std::string(kProject) + "action ZAV_AUTOSHOWLASTTOUCHED\ntouch-fx 1 1 2 0.5\n");
    scenario("action ZAV_TOGGLELASTTOUCHEDFX\n");
    const Strings shown = envelopes("1");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "\"Volume\" 0");
    EXPECT_EQ(shown[1].substr(shown[1].size() - 2), " 1");
    EXPECT_EQ(context(), "2");
    scenario("context tracks\naction ZAV_TOGGLELASTTOUCHEDFX\n");
    const Strings hidden = envelopes("1");
    EXPECT_EQ(hidden[0], "\"Volume\" 0");
    EXPECT_EQ(hidden[1].substr(hidden[1].size() - 2), " 0");
    EXPECT_EQ(context(), "0");
    EXPECT_TRUE(undo().empty());
}

TEST_F(LastTouchedFxTest, ToggleOnATakeFxKeepsTheEnvelopeShownAndFocusesItTheSecondTime) {
    scenario(std::string(kProject) +
             "action ZAV_AUTOSHOWLASTTOUCHED\ntouch-fx 2:1 1 1 0.5\ncontext tracks\n");
    scenario("action ZAV_TOGGLELASTTOUCHEDFX\n");
    Strings shown = envelopes("2:1");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "\"Volume\" 0");
    EXPECT_EQ(shown[1].substr(shown[1].size() - 2), " 1");
    EXPECT_EQ(context(), "0");
    scenario("action ZAV_TOGGLELASTTOUCHEDFX\n");
    shown = envelopes("2:1");
    EXPECT_EQ(shown[1].substr(shown[1].size() - 2), " 1");
    EXPECT_EQ(context(), "2");
}

TEST_F(LastTouchedFxTest, RecordInputParametersAndTheMasterAreLeftAlone) {
    // ReaEQ is FX 1 of the normal chain: an input-chain number cut to its low bits would name it.
    for (const char* touch : {"touch-fx 1 1 2 0.5 rec=1\n", "touch-fx none\n"}) {
        SCOPED_TRACE(touch);
        startSessionOnNewState(options());
        scenario(std::string(kProject) + "fx 1 ReaEQ rec=1\n" + touch +
                 "tick\naction ZAV_TOGGLELASTTOUCHEDFX\n");
        EXPECT_EQ(envelopes("1"), (Strings{"\"Volume\" 1"}));
        EXPECT_TRUE(takeFailures().empty());
    }
}

}  // namespace
}  // namespace owltest
