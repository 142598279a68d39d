// The action registry: registration kinds, restored states, timer toggles and the command hook.
#include <gtest/gtest.h>

#include "core/option_state.h"
#include "core/register.h"
#include "fake_host.h"

namespace owltest {
namespace {

int g_runs = 0;
int g_seenValue = -1;
void counted() {
    ++g_runs;
}
void readsOwnValue() {
    g_seenValue = FindAction("_TEST_WHEEL")->lastValue;
}
void timerMode() {
    ++g_runs;
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ActionMap.clear();
        g_runs = 0;
        g_seenValue = -1;
        host.install();
    }
    int command(const char* id) { return host.commandsById.at(std::string("_") + id); }

    FakeHost host;
};

TEST_F(RegistryTest, RecordsAreFilledByKind) {
    Register(&counted, "TEST_PLAIN", "Test: Plain");
    Register(&counted, "TEST_TOGGLE", "Test: Toggle", 1);
    Register(&timerMode, "TEST_TIMER", "Test: Timer", 0, defer);
    const ActionData& plain = ActionMap.at(command("TEST_PLAIN"));
    EXPECT_EQ(plain.state, -1);
    EXPECT_FALSE(plain.isTimer);
    EXPECT_STREQ(plain.name, "Test: Plain");
    EXPECT_EQ(plain.lastValue, 0);
    EXPECT_EQ(ActionMap.at(command("TEST_TOGGLE")).state, 1);
    EXPECT_TRUE(ActionMap.at(command("TEST_TIMER")).isTimer);
    EXPECT_TRUE(host.timers.empty());
    EXPECT_EQ(OBTag("Item: X"), "Item: X :OB:");
}

TEST_F(RegistryTest, StoredOnTimerToggleRunsRightAfterStartUp) {
    host.store["TEST_TIMER"] = "on";
    Register(&timerMode, "TEST_TIMER", "Test: Timer", 0, defer);
    ASSERT_EQ(host.timers.size(), 1u);
    EXPECT_EQ(host.timers[0], &timerMode);
    EXPECT_EQ(g_runs, 0);
}

TEST_F(RegistryTest, DefaultOnTimerToggleStartsWithNothingStored) {
    Register(&timerMode, "TEST_TIMER", "Test: Timer", 1, defer);
    EXPECT_EQ(host.timers.size(), 1u);
}

TEST_F(RegistryTest, SwitchingATimerToggleStartsAndStopsItsTimerWithoutCallingIt) {
    Register(&timerMode, "TEST_TIMER", "Test: Timer", 0, defer);
    const int number = command("TEST_TIMER");
    EXPECT_TRUE(commandHook(nullptr, number, 0, -1, 0, nullptr));
    EXPECT_EQ(host.timers.size(), 1u);
    EXPECT_TRUE(commandHook(nullptr, number, 0, -1, 0, nullptr));
    EXPECT_TRUE(host.timers.empty());
    EXPECT_EQ(g_runs, 0);
    EXPECT_EQ(host.preventRefresh, 0);
    EXPECT_EQ(host.writes, (std::vector<std::string>{"TEST_TIMER=on", "TEST_TIMER=off"}));
}

TEST_F(RegistryTest, ToggleFunctionRunsAfterTheFlipInsideRefreshPrevention) {
    static int seenState;
    static FakeHost* fake;
    fake = &host;
    Register(
        +[] { seenState = FindAction("_TEST_TOGGLE")->state * 10 + fake->preventRefresh; }, "TEST_TOGGLE",
        "Test: Toggle", 0);
    commandHook(nullptr, command("TEST_TOGGLE"), 0, -1, 0, nullptr);
    EXPECT_EQ(seenState, 11);
    EXPECT_EQ(host.preventRefresh, 0);
}

TEST_F(RegistryTest, LastValueIsSetBeforeTheFunctionRuns) {
    Register(&readsOwnValue, "TEST_WHEEL", "Test: Wheel");
    commandHook(nullptr, command("TEST_WHEEL"), 65, -1, 0, nullptr);
    EXPECT_EQ(g_seenValue, 65);
    commandHook(nullptr, command("TEST_WHEEL"), 1, -1, 0, nullptr);
    EXPECT_EQ(g_seenValue, 1);
}

TEST_F(RegistryTest, LastValueIsKeptForEveryKind) {
    static int seenByToggle;
    seenByToggle = -1;
    Register(&counted, "TEST_PLAIN", "Test: Plain");
    Register(
        +[] { seenByToggle = FindAction("_TEST_TOGGLE")->lastValue; }, "TEST_TOGGLE", "Test: Toggle", 0);
    Register(&timerMode, "TEST_TIMER", "Test: Timer", 0, defer);
    const struct {
        const char* id;
        int val;
    } runs[] = {{"TEST_PLAIN", 3}, {"TEST_TOGGLE", 70}, {"TEST_TIMER", 127}, {"TEST_TOGGLE", 5}};
    for (const auto& run : runs) {
        commandHook(nullptr, command(run.id), run.val, -1, 0, nullptr);
        EXPECT_EQ(ActionMap.at(command(run.id)).lastValue, run.val) << run.id;
    }
    EXPECT_EQ(seenByToggle, 5);
    EXPECT_EQ(ActionMap.at(command("TEST_PLAIN")).lastValue, 3);
    EXPECT_EQ(ActionMap.at(command("TEST_TIMER")).lastValue, 127);
}

TEST_F(RegistryTest, OnlyTheExactStoredTextOnIsOn) {
    const struct {
        const char* stored;
        int state;
    } cases[] = {{"on", 1}, {"onx", 0}, {"on ", 0}, {" on", 0}, {"o", 0}, {"On", 0}, {"off", 0}, {"", 0}};
    for (const auto& c : cases) {
        ActionMap.clear();
        host.store["TEST_TOGGLE"] = c.stored;
        Register(&counted, "TEST_TOGGLE", "Test: Toggle", 0);
        EXPECT_EQ(ActionMap.at(command("TEST_TOGGLE")).state, c.state) << '"' << c.stored << '"';
    }
}

TEST_F(RegistryTest, RefusedRegistrationIsNotStored) {
    ::plugin_register = +[](const char*, void*) { return 0; };
    Register(&counted, "TEST_PLAIN", "Test: Plain");
    Register(&counted, "TEST_OTHER", "Test: Other");
    EXPECT_TRUE(ActionMap.empty());
    EXPECT_FALSE(commandHook(nullptr, 0, 0, -1, 0, nullptr));
}

TEST_F(RegistryTest, CommandThatThrowsKeepsRefreshBalanced) {
    Register(
        +[] { throw std::runtime_error("boom"); }, "TEST_THROWS", "Test: Throws");
    EXPECT_TRUE(commandHook(nullptr, command("TEST_THROWS"), 0, -1, 0, nullptr));
    EXPECT_EQ(host.preventRefresh, 0);
    EXPECT_EQ(host.console, (std::vector<std::string>{"boom", "\n"}));
}

}  // namespace
}  // namespace owltest
