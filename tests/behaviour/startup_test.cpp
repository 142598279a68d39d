// Start-up as the host performs it: the record's version, unload calls, missing host functions and
// a missing GUI extension.
#include "support/host_fixture.h"

namespace owltest {
namespace {

class StartupTest : public HostTest {};

TEST_F(StartupTest, OnlyInterfaceVersion526Starts) {
    const struct {
        int version;
        int result;
    } cases[] = {{525, 0}, {526, 1}, {527, 0}};
    for (const auto& c : cases) {
        sim::HostOptions opts = options();
        opts.version = c.version;
        sim::Host& h = start(opts);
        EXPECT_EQ(h.startResult(), c.result) << c.version;
        EXPECT_EQ(h.registrations.actions().empty(), c.result == 0) << c.version;
        EXPECT_EQ(h.registrations.commandHooks.size(), static_cast<size_t>(c.result)) << c.version;
    }
}

TEST_F(StartupTest, UnloadCallWithoutRecordKeepsTheCommands) {
    sim::Host& h = start();
    ASSERT_EQ(h.startResult(), 1);
    const size_t actions = h.registrations.actions().size();
    EXPECT_EQ(h.callEntryWithoutRecord(), 0);
    EXPECT_EQ(h.registrations.actions().size(), actions);
    run("OB_HOVERMODE");
    EXPECT_EQ(h.toggleState(command("OB_HOVERMODE")), 1);
}

TEST_F(StartupTest, MissingHostFunctionsAreNamedOnceAndNeverCrashACommand) {
    sim::HostOptions opts = options();
    opts.withoutFunctions = {"Undo_BeginBlock", "ClearConsole", "UpdateTimeline"};
    sim::Host& h = start(opts);
    EXPECT_EQ(h.startResult(), 1);
    EXPECT_EQ(h.console.text,
              "Owlbridge: the host does not provide Undo_BeginBlock UpdateTimeline ClearConsole\n");
    EXPECT_TRUE(h.runAction(command("ZAV_TEST")));
    // The host sees the end of a block that never opened, and records nothing.
    EXPECT_EQ(h.failures,
              std::vector<std::string>{"Undo_EndBlock without an undo block open on project tab 1"});
    EXPECT_EQ(h.undo.points().size(), 0u);
    EXPECT_NE(h.console.text.find("Running Test Function"), std::string::npos);
}

TEST_F(StartupTest, CompleteHostPrintsNothingAtStartUp) {
    sim::Host& h = start();
    EXPECT_EQ(h.console.writes.size(), 0u);
}

TEST_F(StartupTest, WithoutTheGuiExtensionTheCommandsStillStart) {
    sim::HostOptions opts = options();
    opts.gui = false;
    sim::Host& h = start(opts);
    EXPECT_EQ(h.startResult(), 1);
    // Nothing is said until a window is asked for: the GUI extension may still be loading.
    EXPECT_TRUE(h.console.text.empty());
    EXPECT_EQ(h.registrations.actions().size(), 119u);
    run("OB_TAB2FADE");
    EXPECT_EQ(h.toggleState(command("OB_TAB2FADE")), 1);
}

TEST_F(StartupTest, TestCommandWritesTheConsoleTwiceAndRecordsOneUndoPoint) {
    sim::Host& h = start();
    run("ZAV_TEST");
    ASSERT_EQ(h.console.writes.size(), 2u);
    EXPECT_EQ(h.console.writes[0], "Running Test Function\n");
    EXPECT_EQ(h.console.writes[1], "\n");
    ASSERT_EQ(h.undo.points().size(), 1u);
    EXPECT_EQ(h.undo.points()[0].text, "zzzTestFunction Action");
    EXPECT_EQ(h.undo.points()[0].flags, -1);
    EXPECT_EQ(h.preventRefresh, 0);
    EXPECT_EQ(h.timelineUpdates, 1);
}

}  // namespace
}  // namespace owltest
