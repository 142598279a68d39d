// The windows of the extension on the GUI extension: the demo window that the test command opens,
// drawn from the host timer, and the binding of the GUI API whenever the GUI extension loads.
#include "support/host_fixture.h"

namespace owltest {
namespace {

constexpr const char* kDemoTitle = "Owlbridge Demo";
constexpr const char* kUnavailable = "ReaImGui is not installed or too old";

class GuiWindowsTest : public HostTest {
protected:
    sim::Host& start(sim::HostOptions opts) {
        sim::Host& h = HostTest::start(std::move(opts));
        m_startUpTimers = h.registrations.timers().size();
        return h;
    }
    sim::Host& start() { return start(options()); }
    // The timers running besides those of the link modes that start with the extension.
    size_t windowTimers() const { return m_host->registrations.timers().size() - m_startUpTimers; }

    // The context of the window that the test command opened; null when it opened none.
    sim::GuiContext* openDemo() {
        run("ZAV_TEST");
        const auto& contexts = host().gui.contexts();
        EXPECT_EQ(contexts.size(), 1u);
        return contexts.empty() ? nullptr : contexts.back().get();
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> shown;
        for (const sim::DialogRecord& dialog : m_host->dialogs.log())
            shown.push_back(dialog.title + ": " + dialog.text);
        return shown;
    }

private:
    size_t m_startUpTimers = 0;
};

TEST_F(GuiWindowsTest, TheTestCommandOpensTheDemoWindowOnceAndItIsDrawnFromTheTimer) {
    start();
    sim::GuiContext* opened = openDemo();
    ASSERT_NE(opened, nullptr);
    sim::GuiContext& demo = *opened;
    EXPECT_EQ(demo.label, kDemoTitle);
    EXPECT_EQ(windowTimers(), 1u);
    host().tick();
    EXPECT_EQ(demo.lastTitle, "Hello World!");
    EXPECT_EQ(demo.beginDepth, 0);
    EXPECT_EQ(demo.drawn,
              (std::vector<std::string>{"button Click me!",
                                        "input text input=The quick brown fox jumps over the lazy dog"}));
    // Asked for again, the open window is brought to the front.
    run("ZAV_TEST");
    EXPECT_EQ(host().gui.contexts().size(), 1u);
    EXPECT_EQ(demo.focusRequests, 1);
    EXPECT_TRUE(messages().empty());
}

TEST_F(GuiWindowsTest, TheDemoButtonShowsItsAnswerOnEveryOtherClickAndTheFieldKeepsWhatWasTyped) {
    start();
    sim::GuiContext* opened = openDemo();
    ASSERT_NE(opened, nullptr);
    sim::GuiContext& demo = *opened;
    demo.clicks.insert("Click me!");
    demo.typed["text input"] = "typed " + std::string(300, 'x');
    host().tick();
    host().tick();  // the click and the text take effect in the frame they come in, and stay
    EXPECT_EQ(demo.drawn, (std::vector<std::string>{"button Click me!", "same-line", "text \\o/",
                                                    "input text input=typed " + std::string(248, 'x')}));
    demo.clicks.insert("Click me!");
    host().tick();
    EXPECT_EQ(demo.drawn.size(), 2u);
    EXPECT_EQ(demo.drawn.at(0), "button Click me!");
}

TEST_F(GuiWindowsTest, ClosedByItsUserTheDemoWindowGoesAndItsTimerStops) {
    start();
    sim::GuiContext* opened = openDemo();
    ASSERT_NE(opened, nullptr);
    sim::GuiContext& demo = *opened;
    demo.closeRequested = true;
    host().tick();
    EXPECT_EQ(windowTimers(), 0u);
    // Opened again, it is a new window.
    run("ZAV_TEST");
    EXPECT_EQ(host().gui.contexts().size(), 2u);
}

TEST_F(GuiWindowsTest, AGuiExtensionLoadedAfterStartUpIsBoundWhenAWindowIsFirstAskedFor) {
    sim::HostOptions opts = options();
    opts.guiAfterStartup = true;
    start(opts);
    EXPECT_EQ(host().startResult(), 1);
    EXPECT_TRUE(host().console.text.empty());
    sim::GuiContext* opened = openDemo();
    ASSERT_NE(opened, nullptr);
    sim::GuiContext& demo = *opened;
    host().tick();
    EXPECT_EQ(demo.lastTitle, "Hello World!");
    EXPECT_TRUE(messages().empty());
}

TEST_F(GuiWindowsTest, WithoutAUsableGuiExtensionAWindowSaysSoWhenAskedForAndNotBefore) {
    const struct {
        bool installed;
        const char* refused;  // a name the installed version does not have
        std::string message;
    } cases[] = {
        {false, "", kUnavailable},
        {true, "InputText",
         std::string(kUnavailable) +
             " (ImGui__getapi: function 'InputText' not found or missing shim for v0.10)"},
        {true, "Cond_FirstUseEver",
         std::string(kUnavailable) +
             " (ImGui__getapi: function 'Cond_FirstUseEver' not found or missing shim for v0.10)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        sim::HostOptions opts = options();
        opts.gui = c.installed;
        opts.guiRefuses = c.refused;
        start(opts);
        EXPECT_EQ(host().startResult(), 1);
        EXPECT_TRUE(host().console.text.empty());
        EXPECT_TRUE(messages().empty());
        run("ZAV_TEST");
        EXPECT_TRUE(host().gui.contexts().empty());
        EXPECT_EQ(windowTimers(), 0u);
        EXPECT_EQ(messages(), std::vector<std::string>{std::string(kDemoTitle) + ": " + c.message});
        // The command itself went on: its undo point is there.
        ASSERT_EQ(host().undo.points().size(), 1u);
    }
}

}  // namespace
}  // namespace owltest
