// The export window: its controls in order with their rules, the options kept between uses, OK
// with nothing to export, and the window's GUI errors.
#include "gui/gui_user.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

constexpr const char* kWindow = "Export Razor Edit or Selected Items to New Project";
constexpr int kEscape = 526;  // ReaImGui's Key_Escape
constexpr int kBackspace = 523;

class ExportWindowTest : public ScenarioFixture {
protected:
    void open() {
        scenario("action OB_EXPORTRAZOR\n");
        sim::guiRound(simHost());
    }
    // A closed window's context is collected after a few rounds unused.
    bool isOpen() {
        for (int i = 0; i <= sim::GuiStandIn::kKeepAliveRounds; ++i) sim::guiRound(simHost());
        return simHost().gui.window(kWindow).has_value();
    }
    // "kind label=value" per widget, disabled ones marked "(off)".
    Strings widgets() {
        Strings shown;
        const auto found = simHost().gui.window(kWindow);
        if (!found) return shown;
        for (const sim::GuiWidget& w : found->context->widgets()) {
            if (w.window != kWindow) continue;
            shown.push_back(w.kind + " " + w.label + (w.value.empty() ? "" : "=" + w.value) +
                            (w.enabled ? "" : " (off)"));
        }
        return shown;
    }
    // As the next frame draws them: a click changes other controls after they were drawn.
    std::string value(const std::string& target) {
        sim::guiRound(simHost());
        return sim::widgetOf(simHost(), kWindow, target).value;
    }
    bool enabled(const std::string& target) {
        sim::guiRound(simHost());
        return sim::widgetOf(simHost(), kWindow, target).enabled;
    }
    Strings tooltips() {
        const auto found = simHost().gui.window(kWindow);
        return found ? found->context->tooltips() : Strings{};
    }
    void click(const std::string& target) { sim::click(simHost(), kWindow, target); }
    void hover(const std::string& target) { sim::hover(simHost(), kWindow, target); }
};

TEST_F(ExportWindowTest, EveryControlInOrderWithTheDefaults) {
    open();
    EXPECT_EQ(
        widgets(),
        (Strings{"text Copy Options", "checkbox Copy Track Info=true", "checkbox Copy Master Track=true",
                 "checkbox Copy Render Metadata=true", "checkbox Copy Video Track=true",
                 "checkbox Preserve Relative Position=false", "text Subproject Options",
                 "checkbox End with New Project Selected=false", "checkbox Close New Project=true",
                 "checkbox Render as Subproject=true", "checkbox Import Subproject to Timeline=false",
                 "checkbox Replace Selection=false (off)", "input-text Video Track Name=PIX",
                 "input-int Master Channels=2", "input-text Description",
                 "text Note: Some checkboxes auto-adjust based on dependencies", "button OK",
                 "button Cancel"}));
    sim::hover(simHost(), kWindow, "Master Channels");
    EXPECT_EQ(tooltips(), Strings{"Number of channels for master track in new project (2-64)"});
    // A second run brings the open window to the front only.
    scenario("action OB_EXPORTRAZOR\n");
    sim::guiRound(simHost());
    EXPECT_EQ(simHost().gui.contexts().size(), 1u);
}

TEST_F(ExportWindowTest, TheSubprojectOptionsFollowEachOther) {
    open();
    click("Import Subproject to Timeline");
    EXPECT_TRUE(enabled("Replace Selection"));
    click("Replace Selection");
    EXPECT_EQ(value("Replace Selection"), "true");
    // Without a render there is nothing to import or to replace with, in the same frame.
    click("Render as Subproject");
    EXPECT_EQ(value("Import Subproject to Timeline"), "false");
    EXPECT_EQ(value("Replace Selection"), "false");
    EXPECT_FALSE(enabled("Import Subproject to Timeline"));
    EXPECT_FALSE(enabled("Replace Selection"));
    // Ending on the new tab and closing it exclude each other.
    click("End with New Project Selected");
    EXPECT_EQ(value("Close New Project"), "false");
    click("Close New Project");
    EXPECT_EQ(value("End with New Project Selected"), "false");
    EXPECT_EQ(value("Close New Project"), "true");
}

TEST_F(ExportWindowTest, OkWithNothingMarkedSaysSoKeepsTheOptionsAndCloses) {
    scenario("track A\nitem 1 0 4\n");
    open();
    click("Preserve Relative Position");
    click("Copy Master Track");
    click("Master Channels");
    sim::typeText(simHost(), "0");  // below the least; the field's text is selected when clicked
    click("Video Track Name");
    for (int i = 0; i < 3; ++i) sim::pressKey(simHost(), kBackspace);
    sim::typeText(simHost(), "Picture");
    click("OK");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(column("messages", "title"), Strings{"\"ERROR\""});
    EXPECT_EQ(column("messages", "text"), Strings{"\"Nothing Selected!\""});
    // Printed by key: Channels, Copy, PIX, Subproject.
    EXPECT_EQ(column("extstate \"ZAV Export\"", "value"),
              (Strings{"\"2\"", "\"1,0,1,1,1\"", "\"Picture\"", "\"0,1,1,0,0\""}));
    EXPECT_EQ(column("extstate \"ZAV Export\"", "persist"), (Strings{"0", "1", "1", "1"}));
    EXPECT_EQ(column("projects", "tracks"), Strings{"1"});
    EXPECT_TRUE(undo().empty());

    // Opened again, the window shows them; the description starts empty.
    scenario("extstate \"ZAV Export\" Channels 6\n");
    open();
    EXPECT_EQ(value("Preserve Relative Position"), "true");
    EXPECT_EQ(value("Video Track Name"), "Picture");
    EXPECT_EQ(value("Master Channels"), "6");
    EXPECT_EQ(value("Description"), "");
    sim::pressKey(simHost(), kEscape);
    EXPECT_FALSE(isOpen());
}

TEST_F(ExportWindowTest, TheChannelCountLastsUntilTheHostExits) {
    open();
    click("Master Channels");
    sim::typeText(simHost(), "8");
    click("Cancel");  // the options are only kept by OK
    open();
    EXPECT_EQ(value("Master Channels"), "2");
    click("Master Channels");
    sim::typeText(simHost(), "8");
    click("Copy Video Track");
    click("OK");
    open();
    EXPECT_EQ(value("Master Channels"), "8");
    click("Cancel");
    scenario("restart\n");
    open();
    EXPECT_EQ(value("Master Channels"), "2");
    EXPECT_EQ(value("Copy Video Track"), "false");
}

TEST_F(ExportWindowTest, AGuiErrorClosesTheWindowWithAMessage) {
    scenario("track A\nitem 1 0 4\nselect items 1:1\n");
    open();
    simHost().gui.failNext("Checkbox");
    sim::guiRound(simHost());
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(column("messages", "title"), Strings{"\"Export Razor Edit\""});
    sim::guiRound(simHost());
    EXPECT_EQ(column("projects", "tracks"), Strings{"1"});
}

TEST_F(ExportWindowTest, WithoutTheGuiExtensionTheCommandSaysWhatIsMissing) {
    sim::HostOptions opts = options();
    opts.gui = false;
    startSession(opts);
    scenario("action OB_EXPORTRAZOR\n");
    EXPECT_EQ(column("messages", "title"), Strings{"\"Export Razor Edit\""});
    EXPECT_EQ(column("messages", "text"), Strings{"\"ReaImGui is not installed or too old\""});
}

}  // namespace
}  // namespace owltest
