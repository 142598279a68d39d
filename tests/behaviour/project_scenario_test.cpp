// The scenario lines that build a project and the prints that show it.
#include <sstream>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class ProjectScenarioTest : public ScenarioFixture {};

TEST_F(ProjectScenarioTest, ItemsAndTakesPrintWithTheirKeys) {
    const std::string out = scenario(
        "track Drums\n"
        "item 1 2 4 name=kick offset=0.5 playrate=2 channels=1 fadein=0.1 fadeout=0.2 fadein-auto=0.05 "
        "fadein-shape=2 vol=-6 mute=1 lock=1 loop=1 selected=1 snap=0.25\n"
        "item 1 0 1 midi=1\n"
        "set take 1:2 I_CHANMODE 3\n"
        "set take 1:2.1 D_PITCH -2\n"
        "set item 1:1 D_FADEOUTLEN_AUTO 0.3\n"
        "print items\n"
        "print takes\n");
    EXPECT_EQ(out,
              "1:1 position=0.000000 length=1.000000 end=1.000000 selected=0 mute=0 lock=0 loop=0 volume=0.000000 "
              "fadein=0.000000 fadeout=0.000000 fadein-auto=-1.000000 fadeout-auto=0.300000 fadein-shape=0 "
              "fadeout-shape=0 snap=0.000000 takes=1\n"
              "1:2 position=2.000000 length=2.000000 end=4.000000 selected=1 mute=1 lock=1 loop=1 volume=-6.000000 "
              "fadein=0.100000 fadeout=0.200000 fadein-auto=0.050000 fadeout-auto=-1.000000 fadein-shape=2 "
              "fadeout-shape=0 snap=0.250000 takes=1\n"
              "1:1.1 active=1 name=\"\" offset=0.000000 playrate=1.000000 pitch=0.000000 chanmode=0 reverse=0 "
              "channels=2 midi=1 stretch-markers=0 file=\"\"\n"
              "1:2.1 active=1 name=\"kick\" offset=0.500000 playrate=2.000000 pitch=-2.000000 chanmode=3 reverse=0 "
              "channels=1 midi=0 stretch-markers=0 file=\"kick.wav\"\n");
}

TEST_F(ProjectScenarioTest, TracksSelectionAndRazorAreas) {
    const std::string out = scenario(
        "track Bus folder=1 height=100\n"
        "track Kick mute=1\n"
        "track Snare folder=-1 selected=1\n"
        "item 2 0 1\nitem 2 1 2\n"
        "select tracks 1 2\n"
        "select items 2:2\n"
        "set track 3 I_SOLO 2\n"
        "envelope 1 Volume\n"
        "razor 1 1 2\n"
        "razor 1 3 4 Volume\n"
        "razor-text 3 \"5 6 \\\"\\\",junk,7 8\"\n"
        "print tracks\n"
        "print razor\n"
        "print items\n");
    std::istringstream lines(out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    ASSERT_EQ(got.size(), 9u) << out;
    EXPECT_EQ(got[0].substr(0, got[0].find(" razor=")),
              "1 name=\"Bus\" selected=1 mute=0 solo=0 depth=0 folder=1 height=100 items=0");
    EXPECT_EQ(
        got[1],
        "2 name=\"Kick\" selected=1 mute=1 solo=0 depth=1 folder=0 height=80 items=2 razor=\"\" spacer=0 "
        "compact=0 touched=0");
    EXPECT_EQ(got[2],
              "3 name=\"Snare\" selected=0 mute=0 solo=2 depth=1 folder=-1 height=80 items=0 "
              "razor=\"5 6 \\\"\\\",junk,7 8\" spacer=0 compact=0 touched=0");
    EXPECT_EQ(got[3], "track=1 start=1.000000 end=2.000000 guid=\"\"");
    EXPECT_EQ(got[4].rfind("track=1 start=3.000000 end=4.000000 guid=\"{", 0), 0u) << got[4];
    EXPECT_EQ(got[5], "track=3 start=5.000000 end=6.000000 guid=\"\"");
    EXPECT_EQ(got[6], "track=3 start=7.000000 end=8.000000 guid=\"\"");
    EXPECT_EQ(got[7].rfind("2:1 position=0.000000 length=1.000000 end=1.000000 selected=0 ", 0), 0u) << got[7];
    EXPECT_EQ(got[8].rfind("2:2 position=1.000000 length=1.000000 end=2.000000 selected=1 ", 0), 0u) << got[8];
}

TEST_F(ProjectScenarioTest, NewProjectStartsEmpty) {
    EXPECT_EQ(scenario("track\nitem 1 0 1\nnew-project\ntrack B\nprint tracks\nprint items\n"),
              "1 name=\"B\" selected=0 mute=0 solo=0 depth=0 folder=0 height=80 items=0 razor=\"\" spacer=0 "
              "compact=0 touched=0\n");
}

TEST_F(ProjectScenarioTest, BadProjectLinesNameTheirFault) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"item 1 0 1\n", "test.scenario:1: no track 1"},
        {"track\nitem 1 2 1\n", "test.scenario:2: an item ends after it starts"},
        {"track\nitem 1 0 1 colour=red\n", "test.scenario:2: unknown key: colour"},
        {"track\nitem 1 0 1\nset item 1:2 D_VOL 1\n", "test.scenario:3: no item 1:2"},
        {"track\nitem 1 0 1\nset item 1:1 D_NOPE 1\n", "test.scenario:3: cannot set D_NOPE to 1"},
        {"track\nset track 0 B_MUTE 1\n", "test.scenario:2: track numbers start at 1: 0"},
        {"track\nenvelope 1 Pitch\n", "test.scenario:2: a track has no envelope Pitch"},
        {"track\nprint envelope 1 Volume\n", "test.scenario:2: 1 has no envelope Volume"},
        {"track\npoint 1 Volume 0 1 9\n", "test.scenario:2: a point shape is 0..5"},
        {"track\npoint 1 Volume 0 1 item=1\n", "test.scenario:2: no automation item 1"},
        {"track\nrazor 1 2 1\n", "test.scenario:2: a razor area ends after it starts"},
        {"track\nselect items 1\n", "test.scenario:2: an item is TRACK:ITEM, not 1"},
        {"track\nitem 1 0 1\nselect items 1:1 1:5\n", "test.scenario:3: no item 1:5"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.message) << c.text;
}

}  // namespace
}  // namespace owltest
