// The option commands that run once: the move mode switch and the volume nudge prompt.
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using Numbers = std::vector<int>;

class OptionCommandsTest : public ScenarioFixture {
protected:
    std::string hostToggle(int command) {
        const Strings numbers = column("host-toggles", "command");
        const Strings states = column("host-toggles", "state");
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (numbers[i] == std::to_string(command)) return states[i];
        }
        return "none";
    }
};

TEST_F(OptionCommandsTest, MoveModeSetsTheLockingUpAndLeavesItsCompanionToggleLatched) {
    const struct {
        int companionBefore;
        Numbers switchOn;
        Numbers switchOff;
    } cases[] = {
        {0, {40569, 40595, 40598, 41852, 41849, 40572, 42307, 40578, 40581}, {40570, 42307}},
        {1, {40569, 40595, 40598, 41852, 41849, 40572, 40578, 40581}, {40570, 42307}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.companionBefore);
        startSessionOnNewState(options());
        scenario("host-toggle 42307 " + std::to_string(c.companionBefore) + "\n");
        commands();
        scenario("action OB_MOVEMODE\n");
        EXPECT_EQ(commands(), c.switchOn);
        EXPECT_EQ(hostToggle(42307), "1");
        EXPECT_EQ(column("toggle OB_MOVEMODE", "state"), Strings{"1"});
        scenario("action OB_MOVEMODE\n");
        EXPECT_EQ(commands(), c.switchOff);
        EXPECT_EQ(hostToggle(42307), "0");
    }
    // Switched off while the companion is already off, the mode does not turn it on.
    startSessionOnNewState(options());
    scenario("action OB_MOVEMODE\nhost-toggle 42307 0\n");
    commands();
    scenario("action OB_MOVEMODE\n");
    EXPECT_EQ(commands(), Numbers{40570});
    EXPECT_EQ(hostToggle(42307), "0");
}

TEST_F(OptionCommandsTest, VolumeNudgePromptShowsTheStoredStepAndStoresTheAnswerAsTyped) {
    const struct {
        const char* stored;  // null: nothing stored
        const char* answer;  // null: cancelled
        const char* shown;
        const char* after;  // null: nothing stored
    } cases[] = {
        {nullptr, nullptr, "3", nullptr}, {nullptr, "1.5", "3", "1.5"}, {"6", "", "6", ""},
        {"12345", "x", "1234", "x"},      {"-2", nullptr, "-2", "-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "cancel");
        startSessionOnNewState(options());
        if (c.stored) scenario(std::string("extstate ZAV VolumeNudge ") + c.stored + "\n");
        scenario(c.answer ? std::string("answer input \"") + c.answer + "\"\n" : "answer input --cancel\n");
        scenario("action OB_SETVOLNUDGE\n");
        EXPECT_EQ(column("messages", "title"), Strings{"\"Volume Nudge Amount\""});
        EXPECT_EQ(column("messages", "text"), Strings{"\"Enter Volume Nudge in dB\""});
        EXPECT_EQ(column("messages", "defaults"), Strings{std::string("\"") + c.shown + "\""});
        const std::string* value = simHost().extState.get("ZAV", "VolumeNudge");
        if (c.after) {
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(*value, c.after);
        } else {
            EXPECT_EQ(value, nullptr);
        }
        EXPECT_TRUE(undo().empty());
    }
}

}  // namespace
}  // namespace owltest
