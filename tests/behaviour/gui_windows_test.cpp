// The windows of the extension on the GUI extension: the demo window that the test command opens,
// drawn from the host timer on Dear ImGui, used as its user would, and the binding of the GUI API
// whenever the GUI extension loads.
#include <imgui/imgui.h>

#include "gui/gui_picture.h"
#include "gui/gui_translation.h"
#include "gui/gui_user.h"
#include "support/host_fixture.h"

namespace owltest {
namespace {

constexpr const char* kDemoLabel = "Owlbridge Demo";
constexpr const char* kDemoTitle = "Hello World!";
constexpr const char* kUnavailable = "ReaImGui is not installed or too old";
const std::string kFox = "The quick brown fox jumps over the lazy dog";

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

    // The context of the window that the test command opened, after its first frame.
    sim::GuiContext* openDemo() {
        run("ZAV_TEST");
        const auto& contexts = host().gui.contexts();
        EXPECT_EQ(contexts.size(), 1u);
        if (contexts.empty()) return nullptr;
        sim::guiRound(host());
        return contexts.back().get();
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> shown;
        for (const sim::DialogRecord& dialog : m_host->dialogs.log())
            shown.push_back(dialog.title + ": " + dialog.text);
        return shown;
    }
    // The demo's widgets as "kind label=value" lines, in drawing order.
    std::vector<std::string> drawn(const sim::GuiContext& context) const {
        std::vector<std::string> lines;
        for (const sim::GuiWidget& w : context.widgets())
            lines.push_back(w.kind + " " + w.label + (w.value.empty() ? "" : "=" + w.value));
        return lines;
    }

private:
    size_t m_startUpTimers = 0;
};

TEST_F(GuiWindowsTest, TheTestCommandOpensTheDemoWindowOnceAndDearImGuiLaysItOut) {
    start();
    sim::GuiContext* demo = openDemo();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->label(), kDemoLabel);
    EXPECT_EQ(windowTimers(), 1u);
    EXPECT_EQ(drawn(*demo), (std::vector<std::string>{"button Click me!", "input-text text input=" + kFox}));
    const auto window = host().gui.window(kDemoTitle);
    ASSERT_TRUE(window);
    // The size asked for on first use, at Dear ImGui's first place for a window.
    EXPECT_EQ(window->window.width, 400);
    EXPECT_EQ(window->window.height, 80);
    EXPECT_EQ(window->window.x, 60);
    EXPECT_EQ(window->window.y, 60);
    EXPECT_FALSE(window->window.collapsed);
    // The button sits inside the window, below its title bar.
    const sim::GuiWidget& button = sim::widgetOf(host(), kDemoTitle, "Click me!");
    EXPECT_GT(button.y0, window->window.y + 13);
    EXPECT_LT(button.y1, window->window.y + window->window.height);
    // Asked for again, the open window is brought to the front and keeps its one context.
    run("ZAV_TEST");
    sim::guiRound(host());
    EXPECT_EQ(host().gui.contexts().size(), 1u);
    EXPECT_TRUE(host().gui.window(kDemoTitle)->window.focused);
    EXPECT_TRUE(messages().empty());
}

TEST_F(GuiWindowsTest, TheDemoButtonShowsItsAnswerOnEveryOtherClickAndTheFieldTakesWhatIsTyped) {
    start();
    sim::GuiContext* demo = openDemo();
    ASSERT_NE(demo, nullptr);
    sim::click(host(), kDemoTitle, "Click me!");
    sim::guiRound(host());
    EXPECT_EQ(drawn(*demo),
              (std::vector<std::string>{"button Click me!", "text \\o/", "input-text text input=" + kFox}));
    sim::click(host(), kDemoTitle, "Click me!");
    sim::guiRound(host());
    EXPECT_EQ(drawn(*demo).size(), 2u);

    // Clicking into the field puts the text cursor where it is clicked; after End, typing adds to the
    // text, and the field's buffer keeps no more than its 255 bytes.
    sim::click(host(), kDemoTitle, "text input");
    sim::pressKey(host(), sim::gui::kKeyEnd);
    sim::typeText(host(), "!");
    sim::guiRound(host());
    EXPECT_EQ(sim::widgetOf(host(), kDemoTitle, "text input").value, kFox + "!");
    sim::typeText(host(), std::string(300, 'x'));
    EXPECT_EQ(sim::widgetOf(host(), kDemoTitle, "text input").value,
              kFox + "!" + std::string(254 - kFox.size() - 1, 'x'));
    sim::pressKey(host(), sim::gui::kKeyBackspace);
    EXPECT_EQ(sim::widgetOf(host(), kDemoTitle, "text input").value.size(), 253u);
}

TEST_F(GuiWindowsTest, TheDemoWindowsLatestFrameIsThereToBePictured) {
    start();
    EXPECT_FALSE(sim::windowPicture(host().gui, kDemoTitle));
    ASSERT_NE(openDemo(), nullptr);
    const auto picture = sim::windowPicture(host().gui, kDemoTitle);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 400);
    EXPECT_EQ(picture->height, 80);
    ASSERT_NE(picture->drawData, nullptr);
    EXPECT_TRUE(picture->drawData->Valid);
    EXPECT_GT(picture->drawData->TotalVtxCount, 0);
    // The glyphs drawn are in the atlas the draw commands name as their texture.
    ASSERT_NE(picture->atlasPixels, nullptr);
    EXPECT_GT(picture->atlasWidth, 0);
    EXPECT_GT(picture->atlasHeight, 0);
    const ImDrawList* list = picture->drawData->CmdLists[picture->drawData->CmdListsCount - 1];
    ASSERT_FALSE(list->CmdBuffer.empty());
    EXPECT_NE(list->CmdBuffer[0].TextureId, nullptr);
}

TEST_F(GuiWindowsTest, ClosedWithItsCloseButtonTheDemoWindowGoesItsTimerStopsAndItsContextIsCollected) {
    start();
    sim::GuiContext* demo = openDemo();
    ASSERT_NE(demo, nullptr);
    sim::closeWindow(host(), kDemoTitle);
    EXPECT_EQ(windowTimers(), 0u);
    host().tick(sim::GuiStandIn::kKeepAliveRounds);
    EXPECT_FALSE(demo->alive());
    EXPECT_FALSE(host().gui.window(kDemoTitle));
    // Opened again, it is a new window.
    run("ZAV_TEST");
    EXPECT_EQ(host().gui.contexts().size(), 2u);
    EXPECT_TRUE(messages().empty());
}

TEST_F(GuiWindowsTest, ACollapsedDemoWindowDrawsNothingButStaysOpenAndOpensAgain) {
    start();
    sim::GuiContext* demo = openDemo();
    ASSERT_NE(demo, nullptr);
    sim::collapseWindow(host(), kDemoTitle);
    ASSERT_TRUE(host().gui.window(kDemoTitle));
    EXPECT_TRUE(host().gui.window(kDemoTitle)->window.collapsed);
    EXPECT_TRUE(demo->widgets().empty());
    host().tick(5);
    EXPECT_TRUE(demo->alive());
    EXPECT_EQ(windowTimers(), 1u);
    sim::collapseWindow(host(), kDemoTitle);
    EXPECT_FALSE(host().gui.window(kDemoTitle)->window.collapsed);
    EXPECT_EQ(drawn(*demo).size(), 2u);
    EXPECT_TRUE(messages().empty());
}

TEST_F(GuiWindowsTest, AFailingGuiCallClosesTheWindowWithAMessageAndNoCrash) {
    for (const char* function : {"Begin", "Button", "InputText", "End", "ValidatePtr", "SetNextWindowSize"}) {
        SCOPED_TRACE(function);
        start();
        ASSERT_NE(openDemo(), nullptr);
        host().gui.failNext(function);
        sim::guiRound(host());
        EXPECT_EQ(windowTimers(), 0u);
        EXPECT_EQ(messages(), std::vector<std::string>{std::string(kDemoLabel) + ": ImGui_" + function +
                                                       ": the call failed as the test asked"});
        // The frame the failed call left open breaks no later frame.
        host().tick(3);
        EXPECT_TRUE(host().failures.empty());
    }
}

TEST_F(GuiWindowsTest, AGuiExtensionLoadedAfterStartUpIsBoundWhenAWindowIsFirstAskedFor) {
    sim::HostOptions opts = options();
    opts.guiAfterStartup = true;
    start(opts);
    EXPECT_EQ(host().startResult(), 1);
    EXPECT_TRUE(host().console.text.empty());
    ASSERT_NE(openDemo(), nullptr);
    EXPECT_TRUE(host().gui.window(kDemoTitle));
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
        EXPECT_EQ(messages(), std::vector<std::string>{std::string(kDemoLabel) + ": " + c.message});
        // The command itself went on: its undo point is there.
        ASSERT_EQ(host().undo.points().size(), 1u);
    }
}

}  // namespace
}  // namespace owltest
