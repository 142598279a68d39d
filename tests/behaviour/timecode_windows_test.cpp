// The timecode windows through the loaded library and the GUI stand-in: typing a timecode, the
// fields, the keys, spotting the selected items, and what a window does on a GUI error.
#include <gtest/gtest.h>

#include "gui/gui_user.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

constexpr const char* kGoTo = "Enter Timecode";
constexpr const char* kSpot = "Spot Items to Timecode";

class TimecodeWindowTest : public ScenarioFixture {
protected:
    // Opens a window on a 25 fps project with the edit cursor at `cursor`, and draws its first
    // frames: the large font is ready from the second.
    void open(const char* action, double cursor) {
        scenario("frame-rate 25\ncursor " + std::to_string(cursor) + "\n");
        m_timers = simHost().registrations.timers().size();
        scenario(std::string("action ") + action + "\ntick 2\n");
    }

    // The user's keys and clicks, as scenario lines.
    void key(const std::string& name, int times = 1) {
        for (int i = 0; i < times; ++i) scenario("gui key " + name + "\n");
    }
    void keys(const std::string& digits) {
        for (char digit : digits) key(std::string(1, digit));
    }
    void click(const char* window, const std::string& target, bool twice = false) {
        scenario(std::string(twice ? "gui double-click" : "gui click") + " \"" + window + "\" \"" + target +
                 "\"\n");
    }

    // The four fields of the window as shown: "01:02:03:04".
    std::string shown(const char* window) {
        std::string text;
        for (const char* id : {"hour", "minute", "second", "frame"}) {
            if (!text.empty()) text += ':';
            text += sim::widgetOf(simHost(), window, id).label;
        }
        return text;
    }
    bool fieldsEnabled(const char* window) { return sim::widgetOf(simHost(), window, "minute").enabled; }

    // Whether a window opened by open() still draws from the host timer.
    bool isOpen() { return simHost().registrations.timers().size() > m_timers; }
    std::string cursor() { return column("project", "cursor").at(0); }
    Strings positions() { return column("items", "position"); }
    Strings messages() {
        Strings shown;
        for (const sim::DialogRecord& dialog : simHost().dialogs.log())
            shown.push_back(dialog.title + ": " + dialog.text);
        return shown;
    }

private:
    size_t m_timers = 0;
};

TEST_F(TimecodeWindowTest, AWholeTimecodeTypedDigitByDigitMovesTheCursorOnEnter) {
    open("OB_GoToTimecode", 3723.16);
    EXPECT_EQ(shown(kGoTo), "01:02:03:04");
    keys("123");
    EXPECT_EQ(shown(kGoTo), "01:02:01:23");
    key("Keypad4");
    EXPECT_EQ(shown(kGoTo), "01:02:12:34");
    EXPECT_EQ(cursor(), "3723.160000");  // nothing moves before Enter
    commands();
    key("Enter");
    EXPECT_EQ(cursor(), "3733.360000");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(commands(), std::vector<int>{});
}

TEST_F(TimecodeWindowTest, EnterWithoutTypingPutsTheCursorOnItsOwnFrame) {
    open("OB_GoToTimecode", 10.01);  // inside the frame that starts at 10 s
    key("KeypadEnter");
    EXPECT_EQ(cursor(), "10.000000");
    EXPECT_FALSE(isOpen());
}

TEST_F(TimecodeWindowTest, TheStartOffsetIsAddedForShowingAndTakenOffForTheCursor) {
    scenario("start-offset 3600\n");
    open("OB_GoToTimecode", 0.0);
    EXPECT_EQ(shown(kGoTo), "01:00:00:00");
    keys("10000");
    EXPECT_EQ(shown(kGoTo), "01:01:00:00");
    key("Enter");
    EXPECT_EQ(cursor(), "60.000000");
}

// A negative time or a hundred hours do not fit two digits per field: shown whole, greyed, and
// nothing but Escape does anything.
TEST_F(TimecodeWindowTest, ATimecodeThatDoesNotFitIsShownReadOnly) {
    const struct {
        const char* setup;
        double cursor;
        const char* shown;
    } cases[] = {
        {"start-offset -10\n", 5.0, "-00:00:05:00"},
        {"", 360000.0, "100:00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        startSession(options());
        scenario(c.setup);
        open("OB_GoToTimecode", c.cursor);
        EXPECT_EQ(shown(kGoTo), c.shown);
        EXPECT_FALSE(fieldsEnabled(kGoTo));
        keys("12");
        key("Backspace");
        key("Tab");
        key("Enter");
        EXPECT_EQ(shown(kGoTo), c.shown);
        EXPECT_TRUE(isOpen());
        EXPECT_EQ(cursor(), std::to_string(c.cursor));
        key("Escape");
        EXPECT_FALSE(isOpen());
        EXPECT_TRUE(messages().empty());
    }
}

TEST_F(TimecodeWindowTest, AClickedFieldTakesTheDigitsAndKeepsItsOtherDigit) {
    open("OB_GoToTimecode", 5523.16);  // 01:32:03:04
    click(kGoTo, "minute");
    key("5");
    EXPECT_EQ(shown(kGoTo), "01:35:03:04");
    key("7");
    EXPECT_EQ(shown(kGoTo), "01:57:03:04");
    key("Enter");
    EXPECT_EQ(cursor(), std::to_string(3600 + 57 * 60 + 3.16));
}

TEST_F(TimecodeWindowTest, ClickingTheEditedFieldGoesBackToWholeEntryAfresh) {
    open("OB_GoToTimecode", 3723.16);
    click(kGoTo, "minute");
    key("5");
    scenario("idle 500\n");  // not a double click
    click(kGoTo, "minute");
    key("9");  // whole entry again, and the 5 is gone: the 9 enters at the frames alone
    EXPECT_EQ(shown(kGoTo), "01:05:03:09");
}

TEST_F(TimecodeWindowTest, TabStepsThroughTheFieldsAndWrapsToWholeEntryDroppingTheDigits) {
    open("OB_GoToTimecode", 3723.16);
    keys("12");
    key("Tab", 4);  // the frames field: its entries hold the 1 and the 2
    key("9");
    EXPECT_EQ(shown(kGoTo), "01:02:03:29");
    key("Tab");  // whole entry, the digits dropped
    key("5");
    EXPECT_EQ(shown(kGoTo), "01:02:03:25");
    key("LeftArrow");  // back to the frames, the digits kept
    key("6");
    EXPECT_EQ(shown(kGoTo), "01:02:03:56");
}

TEST_F(TimecodeWindowTest, BackspaceClearsTheEditedField) {
    open("OB_GoToTimecode", 3723.16);
    keys("99");
    key("Backspace");  // whole entry: the cursor's hours, the rest zero
    EXPECT_EQ(shown(kGoTo), "01:00:00:00");
    key("Escape");
    scenario("tick 5\n");

    open("OB_GoToTimecode", 3723.16);
    click(kGoTo, "second");
    key("Backspace");
    EXPECT_EQ(shown(kGoTo), "01:02:00:04");
    key("7");
    EXPECT_EQ(shown(kGoTo), "01:02:07:04");
}

TEST_F(TimecodeWindowTest, EscapeClosesWithoutMovingAnything) {
    scenario("track\nitem 1 1 2 selected=1\n");
    open("OB_SpotToTimecode", 20.0);
    keys("1234");
    commands();
    key("Escape");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(cursor(), "20.000000");
    EXPECT_EQ(positions(), Strings{"1.000000"});
    EXPECT_EQ(commands(), std::vector<int>{});
    EXPECT_TRUE(undo().empty());
}

TEST_F(TimecodeWindowTest, ACursorMovedByOtherMeansReplacesTheTimecodeAndDropsTheDigits) {
    open("OB_GoToTimecode", 3723.16);
    keys("12");
    scenario("cursor 10\ntick\n");
    EXPECT_EQ(shown(kGoTo), "00:00:10:00");
    key("5");
    EXPECT_EQ(shown(kGoTo), "00:00:10:05");
}

TEST_F(TimecodeWindowTest, ADoubleClickGoesBackToWholeEntryKeepingTheDigits) {
    open("OB_GoToTimecode", 3723.16);
    keys("12");
    click(kGoTo, "hour");
    click(kGoTo, "##sep2", true);
    key("3");  // whole entry with the 1 and 2 still typed
    EXPECT_EQ(shown(kGoTo), "01:02:01:23");
}

TEST_F(TimecodeWindowTest, SpottingPutsTheEarliestStartOrWithSyncPointTheEarliestSnapOffsetOnTheTimecode) {
    scenario(
        "track\ntrack\nitem 1 10 12 selected=1 snap=0.5\nitem 2 11 13 selected=1 snap=0.2\n"
        "item 2 30 31\n");
    open("OB_SpotToTimecode", 0.0);
    keys("10000");  // 00:01:00:00
    commands();
    key("Enter");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(cursor(), "60.000000");
    EXPECT_EQ(positions(), (Strings{"60.000000", "30.000000", "61.000000"}));
    EXPECT_EQ(commands(), std::vector<int>{});
    EXPECT_EQ(undo(), Strings{"Spot Items to Timecode -1"});
    scenario("tick 5\n");

    open("OB_SpotToTimecode", 0.0);
    click(kSpot, "Sync Point");
    scenario("tick\n");
    EXPECT_EQ(sim::widgetOf(simHost(), kSpot, "Sync Point").value, "true");
    keys("20000");  // 00:02:00:00
    key("Enter");
    EXPECT_EQ(commands(), std::vector<int>{41205});
    EXPECT_EQ(cursor(), "120.000000");  // the host moves the items, not the cursor
    EXPECT_EQ(positions(), (Strings{"119.500000", "30.000000", "120.500000"}));
    scenario("tick 5\n");

    // The choice stays for the next window while the library is loaded.
    open("OB_SpotToTimecode", 0.0);
    EXPECT_EQ(sim::widgetOf(simHost(), kSpot, "Sync Point").value, "true");
}

TEST_F(TimecodeWindowTest, RunAgainTheCommandOnlyFocusesTheOpenWindow) {
    open("OB_SpotToTimecode", 3723.16);
    EXPECT_EQ(column("toggle OB_SpotToTimecode", "state"), Strings{"1"});
    keys("12");
    scenario("action OB_SpotToTimecode\ntick\n");
    EXPECT_EQ(simHost().gui.contexts().size(), 1u);
    EXPECT_EQ(shown(kSpot), "01:02:03:12");
    // The spot command is a toggle: each run flips its state, stored under its ID.
    EXPECT_EQ(column("toggle OB_SpotToTimecode", "state"), Strings{"0"});
    EXPECT_EQ(column("extstate ZAV", "value").back(), "\"off\"");
}

TEST_F(TimecodeWindowTest, BothWindowsDrawAtOnce) {
    open("OB_GoToTimecode", 3723.16);
    open("OB_SpotToTimecode", 3723.16);
    EXPECT_EQ(simHost().gui.contexts().size(), 2u);
    EXPECT_EQ(shown(kGoTo), "01:02:03:04");
    EXPECT_EQ(shown(kSpot), "01:02:03:04");
    EXPECT_TRUE(messages().empty());
}

TEST_F(TimecodeWindowTest, TheFontOutlivesACollapsedWindow) {
    open("OB_GoToTimecode", 3723.16);
    scenario("gui collapse \"Enter Timecode\"\nidle 1000\ngui collapse \"Enter Timecode\"\n");
    keys("1");
    EXPECT_EQ(shown(kGoTo), "01:02:03:01");
    EXPECT_TRUE(messages().empty());
}

TEST_F(TimecodeWindowTest, AGuiErrorClosesTheWindowWithAMessage) {
    for (const auto& [action, title, error] : {std::tuple{"OB_GoToTimecode", kGoTo, "Timecode ImGui"},
                                               std::tuple{"OB_SpotToTimecode", kSpot, kSpot}}) {
        startSession(options());
        open(action, 0.0);
        scenario("gui fail SmallButton\ntick\n");
        EXPECT_FALSE(isOpen());
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].rfind(std::string(error) + ": ", 0), 0u) << messages()[0];
    }
}

TEST_F(TimecodeWindowTest, WithoutTheGuiExtensionEachWindowSaysSo) {
    for (const auto& [action, error] :
         {std::pair{"OB_GoToTimecode", "Timecode ImGui"}, std::pair{"OB_SpotToTimecode", kSpot}}) {
        sim::HostOptions opts = options();
        opts.gui = false;
        startSession(opts);
        open(action, 0.0);
        EXPECT_EQ(messages(), Strings{std::string(error) + ": ReaImGui is not installed or too old"});
        EXPECT_FALSE(isOpen());
    }
}

}  // namespace
}  // namespace owltest
