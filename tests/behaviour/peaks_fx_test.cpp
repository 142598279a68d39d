// The peak gain commands and FX insertion through the loaded extension: the gain's factor and limits,
// the wheel's threshold; plug-ins on tracks or takes by the last context, in front of the surround
// panner, recalled when there; the plug-in shortcuts registered for their owner's login only.
#include <string>
#include <vector>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class PeakGainTest : public ScenarioFixture {
protected:
    std::string gain() { return column("config projpeaksgain", "value").at(0); }
};

TEST_F(PeakGainTest, GainGrowsAndShrinksByAFactorWithinItsLimits) {
    scenario("config projpeaksgain 1\n");
    for (const char* expected : {"1.200000", "1.440000", "1.728000"}) {
        scenario("action OB_INCREASEPEAKS\n");
        EXPECT_EQ(gain(), expected);
    }
    const struct {
        const char* start;
        const char* action;
        const char* expected;
    } cases[] = {
        {"60", "OB_INCREASEPEAKS", "64.000000"}, {"64", "OB_INCREASEPEAKS", "64.000000"},
        {"1.2", "OB_DECREASEPEAKS", "1.000000"}, {"1.1", "OB_DECREASEPEAKS", "1.000000"},
        {"0.5", "OB_DECREASEPEAKS", "1.000000"}, {"12", "OB_DECREASEPEAKS", "10.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " from " + c.start);
        scenario(std::string("config projpeaksgain ") + c.start + "\naction " + c.action + "\n");
        EXPECT_EQ(gain(), c.expected);
    }
    EXPECT_TRUE(undo().empty());
}

TEST_F(PeakGainTest, TheWheelRaisesBelow63AndLowersFrom63) {
    for (const auto& [value, expected] : {std::pair{0, "2.400000"}, std::pair{62, "2.400000"},
                                          std::pair{63, "1.666667"}, std::pair{64, "1.666667"}}) {
        SCOPED_TRACE(value);
        scenario("config projpeaksgain 2\naction OB_PEAKGAINMOUSE " + std::to_string(value) + "\n");
        EXPECT_EQ(gain(), expected);
    }
}

class FxInsertionTest : public ScenarioFixture {
protected:
    void startAs(const char* login) {
        sim::HostOptions opts = options();
        opts.login = login;
        startSessionOnNewState(opts);
    }
    // "NAME open" per FX of the owner, in chain order, the name without its type and maker.
    Strings chain(const std::string& owner) {
        const Strings names = column("fx " + owner, "name");
        const Strings open = column("fx " + owner, "open");
        Strings fx;
        for (size_t i = 0; i < names.size(); ++i) {
            std::string name = names[i].substr(1, names[i].size() - 2);
            if (name.rfind("VST: ", 0) == 0) name = name.substr(5);
            const size_t maker = name.find(" (");
            fx.push_back(name.substr(0, maker) + " " + open[i]);
        }
        return fx;
    }
};

TEST_F(FxInsertionTest, OnTracksAPluginGoesBeforeTheSurroundPannerOrAtTheEndWithItsWindow) {
    startAs("hpelmore");
    scenario(
        "plugin Altiverb\ntrack selected=1\nfx 1 ReaEQ\nfx 1 ReaComp\nfx 1 ReaSurroundPan\n"
        "track selected=1\nfx 2 ReaEQ\ntrack\ncontext tracks\naction OB_addAltiverb\n");
    EXPECT_EQ(chain("1"), (Strings{"ReaEQ 0", "ReaComp 0", "Altiverb 0", "ReaSurroundPan 0"}));
    EXPECT_EQ(chain("2"), (Strings{"ReaEQ 0", "Altiverb 1"}));
    EXPECT_TRUE(chain("3").empty());
    EXPECT_EQ(undo(), (Strings{"Add TrackFX - Altiverb -1"}));

    // Once there it is recalled, panner or not: no second instance, its window shown.
    scenario("action OB_addAltiverb\n");
    EXPECT_EQ(chain("1"), (Strings{"ReaEQ 0", "ReaComp 0", "Altiverb 1", "ReaSurroundPan 0"}));
    EXPECT_EQ(chain("2"), (Strings{"ReaEQ 0", "Altiverb 1"}));

    // Undo takes the chains back.
    scenario("undo\nundo\n");
    EXPECT_EQ(chain("1"), (Strings{"ReaEQ 0", "ReaComp 0", "ReaSurroundPan 0"}));
    EXPECT_EQ(chain("2"), (Strings{"ReaEQ 0"}));
}

TEST_F(FxInsertionTest, InTheItemContextTheActiveTakesOfTheSelectedItemsGetIt) {
    startAs("hpelmore");
    scenario(
        "plugin Altiverb\ntrack selected=1\nitem 1 0 1 selected=1\nitem 1 2 3 selected=1 takes=0\n"
        "item 1 4 5 selected=1\nfx 1:3 ReaSurroundPan\ncontext items\naction OB_addAltiverb\n");
    EXPECT_EQ(chain("1:1"), (Strings{"Altiverb 1"}));
    EXPECT_EQ(chain("1:3"), (Strings{"Altiverb 0", "ReaSurroundPan 0"}));
    EXPECT_TRUE(chain("1").empty());
    EXPECT_EQ(undo(), (Strings{"Add TakeFX - Altiverb -1"}));
    EXPECT_TRUE(takeFailures().empty());
}

TEST_F(FxInsertionTest, APluginThatIsNotInstalledOpensNoWindow) {
    startAs("hpelmore");
    scenario(
        "track selected=1\nfx 1 ReaSurroundPan\ntrack selected=1\ncontext tracks\nclear calls\n"
        "action OB_addSatin\n");
    EXPECT_EQ(chain("1"), (Strings{"ReaSurroundPan 0"}));
    EXPECT_TRUE(chain("2").empty());
    for (const std::string& name : column("calls", "name")) EXPECT_NE(name, "\"TrackFX_SetOpen\"");
    EXPECT_EQ(undo(), (Strings{"Add TrackFX - Satin -1"}));
    EXPECT_TRUE(takeFailures().empty());
}

TEST_F(FxInsertionTest, TheBrowserCommandAddsTheBrowsersSelectionInFrontOfThePanner) {
    // A ReaDelay there already is not recalled: the browser's choice always goes in as a new instance.
    scenario(
        "track selected=1\nfx 1 ReaDelay\nfx 1 ReaSurroundPan\ntrack selected=1\n"
        "fx-browser ReaDelay\ncontext tracks\naction OB_ADDFX\n");
    EXPECT_EQ(chain("1"), (Strings{"ReaDelay 0", "ReaDelay 0", "ReaSurroundPan 0"}));
    EXPECT_EQ(chain("2"), (Strings{"ReaDelay 1"}));
    EXPECT_EQ(undo(), (Strings{"Add TrackFX -  -1"}));

    // Nothing selected in the browser: nothing is added, no window is asked for.
    scenario("fx-browser none\nclear calls\naction OB_ADDFX\n");
    EXPECT_EQ(chain("1").size(), 3u);
    EXPECT_EQ(chain("2").size(), 1u);
    for (const std::string& name : column("calls", "name")) EXPECT_NE(name, "\"TrackFX_SetOpen\"");
    EXPECT_TRUE(takeFailures().empty());
}

TEST_F(FxInsertionTest, ThePluginShortcutsAreRegisteredForTheOwnersExactLoginOnly) {
    const Strings shortcuts = {
        "OB_addTREMOLATOR",          "OB_addMComb", "OB_addAltiverb", "OB_addValhallaDelay",
        "OB_addValhallaVintageVerb", "OB_addProQ3", "OB_add6060",     "OB_addSatin"};
    for (const char* login : {"hpelmore", "HPELMORE", "hpelmore2", "hpelmor", ""}) {
        SCOPED_TRACE(login);
        startAs(login);
        const bool owner = std::string(login) == "hpelmore";
        int previous = simHost().registrations.lookup("_OB_ADDFX");
        EXPECT_NE(previous, 0);
        for (const std::string& id : shortcuts) {
            const int number = simHost().registrations.lookup("_" + id);
            if (!owner) {
                EXPECT_EQ(number, 0) << id;
                continue;
            }
            EXPECT_EQ(number, previous + 1) << id;  // in table order, right after OB_ADDFX
            previous = number;
        }
        // The peaks family comes next either way.
        EXPECT_EQ(simHost().registrations.lookup("_OB_INCREASEPEAKS"), previous + 1);
    }
}

}  // namespace
}  // namespace owltest
