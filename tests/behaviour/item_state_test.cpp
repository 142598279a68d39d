// Mute, lock and loop where all targets end alike, item volume nudges, and the channel mode of the
// selected items' active takes.
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class ItemStateTest : public ScenarioFixture {};

TEST_F(ItemStateTest, MuteLockAndLoopMakeAllSelectedItemsAlike) {
    const struct {
        const char* action;
        const char* key;  // the item key, in `item` lines and in `print items`
        const char* undoText;
    } cases[] = {
        {"OB_MUTE", "mute", "Item Mute"},
        {"OB_ITEMLOCK", "lock", "Item Lock"},
        {"OB_ITEMLOOP", "loop", "Item Loop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        const std::string key = c.key;
        std::string lines = "new-project\ntrack\n";
        const char* const has[] = {"0", "1", "0", "1"};
        for (int i = 0; i < 4; ++i) {
            lines += "item 1 " + std::to_string(2 * i) + " " + std::to_string(2 * i + 1) + " " + key + "=" +
                     has[i] + "\n";
        }
        scenario(lines + "select items 1:1 1:2 1:3\n");
        const size_t undoBefore = undo().size();
        commands();
        // One of three has it: all lose it. None has it: all gain it. The unselected item keeps its own.
        scenario(std::string("action ") + c.action + "\n");
        EXPECT_EQ(column("items", key), (Strings{"0", "0", "0", "1"}));
        scenario(std::string("action ") + c.action + "\n");
        EXPECT_EQ(column("items", key), (Strings{"1", "1", "1", "1"}));
        const Strings points = undo();
        EXPECT_EQ(Strings(points.begin() + static_cast<long>(undoBefore), points.end()),
                  (Strings{std::string(c.undoText) + " -1", std::string(c.undoText) + " -1"}));
        EXPECT_TRUE(commands().empty());
    }
}

TEST_F(ItemStateTest, MuteWithoutSelectedItemsMakesTheSelectedTracksAlike) {
    scenario(
        "track mute=1 selected=1\ntrack selected=1\ntrack mute=1\n"
        "item 2 0 1\n");
    scenario("action OB_MUTE\n");
    EXPECT_EQ(column("tracks", "mute"), (Strings{"0", "0", "1"}));
    scenario("action OB_MUTE\n");
    EXPECT_EQ(column("tracks", "mute"), (Strings{"1", "1", "1"}));
    EXPECT_EQ(column("items", "mute"), (Strings{"0"}));
    EXPECT_EQ(undo(), (Strings{"Track Mute -1", "Track Mute -1"}));
    EXPECT_TRUE(commands().empty());
}

TEST_F(ItemStateTest, MuteLeavesTheTracksAloneWhileItemsAreSelected) {
    scenario(
        "track selected=1\ntrack mute=1 selected=1\n"
        "item 1 0 1\nselect items 1:1\n"
        "action OB_MUTE\n");
    EXPECT_EQ(column("tracks", "mute"), (Strings{"0", "1"}));
    EXPECT_EQ(column("items", "mute"), (Strings{"1"}));
    EXPECT_EQ(undo(), (Strings{"Item Mute -1"}));
}

TEST_F(ItemStateTest, WithNothingSelectedOnlyTheNudgesAndChannelCommandsRecordAnUndoPoint) {
    const struct {
        const char* action;
        Strings undo;
    } cases[] = {
        {"OB_MUTE", {}},
        {"OB_ITEMLOCK", {}},
        {"OB_ITEMLOOP", {}},
        {"OB_NUDGEVOLMOUSE", {}},
        {"OB_NUDGEVOLUP", {"Nudge Item Volume 4"}},
        {"OB_NUDGEVOLDOWN", {"Nudge Item Volume 4"}},
        {"OB_STEREO_SWAP", {"Toggle Stereo Channels -1"}},
        {"OB_CYCLECHANNELS", {"Cycle Take Channels -1"}},
        {"OB_CYCLECHANNELS2", {"Cycle Take Channels -1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        const size_t before = undo().size();
        scenario(std::string("new-project\ntrack\nitem 1 0 1 mute=1 lock=1 loop=1\naction ") + c.action +
                 "\n");
        const Strings points = undo();
        EXPECT_EQ(Strings(points.begin() + static_cast<long>(before), points.end()), c.undo);
        EXPECT_EQ(column("items", "mute"), (Strings{"1"}));
        EXPECT_EQ(column("items", "lock"), (Strings{"1"}));
        EXPECT_EQ(column("items", "volume"), (Strings{"0.000000"}));
        EXPECT_EQ(column("takes", "chanmode"), (Strings{"0"}));
        EXPECT_TRUE(commands().empty());
    }
}

TEST_F(ItemStateTest, VolumeNudgesStepByTheStoredAmountWithinTheirLimits) {
    const struct {
        const char* setup;  // extra lines after the selected item 1:1 and the unselected 1:2 exist
        const char* action;
        const char* volume;
    } cases[] = {
        {"", "OB_NUDGEVOLUP", "3.000000"},
        {"", "OB_NUDGEVOLDOWN", "-3.000000"},
        {"extstate ZAV VolumeNudge 2\n", "OB_NUDGEVOLUP", "2.000000"},
        {"extstate ZAV VolumeNudge 2\n", "OB_NUDGEVOLDOWN", "-2.000000"},
        {"extstate ZAV VolumeNudge -2\n", "OB_NUDGEVOLUP", "-2.000000"},
        {"extstate ZAV VolumeNudge -2\n", "OB_NUDGEVOLDOWN", "2.000000"},
        {"extstate ZAV VolumeNudge 1.5\n", "OB_NUDGEVOLUP", "1.000000"},
        {"extstate ZAV VolumeNudge abc\n", "OB_NUDGEVOLUP", "0.000000"},
        {"extstate ZAV VolumeNudge \"  +4dB\"\n", "OB_NUDGEVOLUP", "4.000000"},
        {"set item 1:1 D_VOL 14.125375446\n", "OB_NUDGEVOLUP", "24.000000"},      // +23 dB
        {"set item 1:1 D_VOL 0.0000112202\n", "OB_NUDGEVOLDOWN", "-100.000000"},  // -99 dB
        {"extstate ZAV VolumeNudge -5\nset item 1:1 D_VOL 12.589254\n", "OB_NUDGEVOLDOWN", "24.000000"},
        {"set item 1:1 D_VOL 0\n", "OB_NUDGEVOLUP", "-inf"},
        {"set item 1:1 D_VOL 0\n", "OB_NUDGEVOLDOWN", "-100.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setup) + c.action);
        const size_t before = undo().size();
        scenario(std::string("new-project\ntrack\nitem 1 0 1\nitem 1 2 3\nselect items 1:1\n") + c.setup +
                 "action " + c.action + "\n");
        EXPECT_EQ(column("items", "volume"), (Strings{c.volume, "0.000000"}));
        ASSERT_EQ(undo().size(), before + 1);
        EXPECT_EQ(undo().back(), "Nudge Item Volume 4");
        EXPECT_TRUE(commands().empty());
    }
}

TEST_F(ItemStateTest, NudgesMoveEverySelectedItemOnEachPress) {
    scenario(
        "extstate ZAV VolumeNudge 2\ntrack\ntrack\n"
        "item 1 0 1 vol=-6\nitem 2 0 1 vol=1\nitem 2 2 3\nselect items 1:1 2:1\n"
        "action OB_NUDGEVOLUP\naction OB_NUDGEVOLUP\n");
    EXPECT_EQ(column("items", "volume"), (Strings{"-2.000000", "5.000000", "0.000000"}));
    EXPECT_EQ(undo(), (Strings{"Nudge Item Volume 4", "Nudge Item Volume 4"}));
}

TEST_F(ItemStateTest, WheelNudgeGoesUpAboveSixtyThreeAndLeavesNoUndoPoint) {
    const struct {
        int value;
        const char* volumeBefore;
        const char* volumeAfter;
    } cases[] = {
        {64, "0", "1.000000"}, {127, "0", "1.000000"},    {63, "0", "-1.000000"},
        {0, "0", "-1.000000"}, {64, "23.5", "24.000000"}, {0, "-100", "-101.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        scenario(std::string("new-project\ntrack\nitem 1 0 1 vol=") + c.volumeBefore +
                 "\nitem 1 2 3\nselect items 1:1\naction OB_NUDGEVOLMOUSE " + std::to_string(c.value) + "\n");
        EXPECT_EQ(column("items", "volume"), (Strings{c.volumeAfter, "0.000000"}));
    }
    EXPECT_TRUE(undo().empty());
    EXPECT_TRUE(commands().empty());
}

TEST_F(ItemStateTest, StereoSwapReversesANormalTakeAndReturnsEveryOtherModeToNormal) {
    const struct {
        int before;
        const char* after;
    } cases[] = {{0, "1"}, {1, "0"}, {2, "0"}, {3, "0"}, {67, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const size_t before = undo().size();
        scenario(
            "new-project\ntrack\nitem 1 0 1\nitem 1 2 3\nselect items 1:1\n"
            "set take 1:1 I_CHANMODE " +
            std::to_string(c.before) +
            "\n"
            "action OB_STEREO_SWAP\n");
        EXPECT_EQ(column("takes", "chanmode"), (Strings{c.after, "0"}));
        ASSERT_EQ(undo().size(), before + 1);
        EXPECT_EQ(undo().back(), "Toggle Stereo Channels -1");
        EXPECT_TRUE(commands().empty());
    }
}

TEST_F(ItemStateTest, ChannelCyclesStepThroughTheSourceChannelsAndBackToNormal) {
    const struct {
        const char* action;
        int channels;
        int startMode;
        Strings modes;  // after each press
    } cases[] = {
        {"OB_CYCLECHANNELS", 1, 0, {"3", "0"}},
        {"OB_CYCLECHANNELS", 2, 0, {"3", "4", "0"}},
        {"OB_CYCLECHANNELS", 6, 0, {"3", "4", "5", "6", "7", "8", "0"}},
        {"OB_CYCLECHANNELS", 2, 1, {"3"}},
        {"OB_CYCLECHANNELS", 2, 2, {"3"}},
        {"OB_CYCLECHANNELS", 2, 67, {"0"}},
        {"OB_CYCLECHANNELS2", 1, 0, {"0", "0"}},
        {"OB_CYCLECHANNELS2", 2, 0, {"67", "0"}},
        {"OB_CYCLECHANNELS2", 6, 0, {"67", "68", "69", "70", "71", "0"}},
        {"OB_CYCLECHANNELS2", 6, 4, {"67"}},
        {"OB_CYCLECHANNELS2", 6, 1, {"67"}},
        // The largest channel count and mode: the last channel an int can name, then normal.
        {"OB_CYCLECHANNELS", 2147483647, 0, {"3"}},
        {"OB_CYCLECHANNELS", 2147483647, 2147483646, {"2147483647", "0"}},
        {"OB_CYCLECHANNELS", 2, 2147483647, {"0"}},
        {"OB_CYCLECHANNELS2", 2147483647, 0, {"67"}},
        {"OB_CYCLECHANNELS2", 2147483647, 2147483646, {"2147483647", "0"}},
        {"OB_CYCLECHANNELS2", 6, 2147483647, {"0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " channels=" + std::to_string(c.channels) + " from " +
                     std::to_string(c.startMode));
        const size_t before = undo().size();
        scenario("new-project\ntrack\nitem 1 0 1 channels=" + std::to_string(c.channels) +
                 "\nitem 1 2 3 channels=6\nselect items 1:1\nset take 1:1 I_CHANMODE " +
                 std::to_string(c.startMode) + "\n");
        Strings seen;
        for (size_t press = 0; press < c.modes.size(); ++press) {
            scenario(std::string("action ") + c.action + "\n");
            const Strings modes = column("takes", "chanmode");
            seen.push_back(modes.at(0));
            EXPECT_EQ(modes.at(1), "0");  // the unselected item's take
        }
        EXPECT_EQ(seen, c.modes);
        const Strings points = undo();
        EXPECT_EQ(Strings(points.begin() + static_cast<long>(before), points.end()),
                  Strings(c.modes.size(), "Cycle Take Channels -1"));
        EXPECT_TRUE(commands().empty());
    }
}

TEST_F(ItemStateTest, ChannelCyclesStepEachSelectedTakeByItsOwnSource) {
    scenario(
        "track\nitem 1 0 1 channels=2\nitem 1 2 3 channels=6\nselect items 1:1 1:2\n"
        "set take 1:2 I_CHANMODE 7\n"
        "action OB_CYCLECHANNELS\naction OB_CYCLECHANNELS\n");
    EXPECT_EQ(column("takes", "chanmode"), (Strings{"4", "0"}));
}

TEST_F(ItemStateTest, UndoingEachCommandRestoresTheProject) {
    const struct {
        const char* selection;
        const char* action;
    } cases[] = {
        {"select items 1:1 1:2", "OB_MUTE"},           {"select items", "OB_MUTE"},
        {"select items 1:1 1:2", "OB_ITEMLOCK"},       {"select items 1:1 1:2", "OB_ITEMLOOP"},
        {"select items 1:1 1:2", "OB_NUDGEVOLUP"},     {"select items 1:1 1:2", "OB_NUDGEVOLDOWN"},
        {"select items 1:1 1:2", "OB_STEREO_SWAP"},    {"select items 1:1 1:2", "OB_CYCLECHANNELS"},
        {"select items 1:1 1:2", "OB_CYCLECHANNELS2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.selection) + " " + c.action);
        scenario(std::string("new-project\ntrack mute=1\ntrack\n"
                             "item 1 0 1 mute=1 vol=-3\nitem 1 2 3 loop=1\n"
                             "select tracks 1 2\n") +
                 c.selection + "\n");
        const std::string before = scenario("print tracks\nprint items\nprint takes\n");
        scenario(std::string("action ") + c.action + "\n");
        ASSERT_NE(scenario("print tracks\nprint items\nprint takes\n"), before);
        scenario("undo\n");
        EXPECT_EQ(scenario("print tracks\nprint items\nprint takes\n"), before);
    }
}

}  // namespace
}  // namespace owltest
