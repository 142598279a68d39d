// The scenario lines that use the GUI extension's windows, on the demo window.
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class GuiScenarioTest : public ScenarioFixture {};

// The line printed for the demo window while it is expanded. The collapsed form, with a height of
// 19, is spelled out where it is expected.
const std::string kWindows = "title=\"Hello World!\" x=60 y=60 width=400 height=80 focused=1 collapsed=0\n";

// The output holds what the print lines give, in script order. While collapsed the window lists no
// widgets, and after the close neither windows nor messages print anything, so the expected text
// ends with the collapsed line.
TEST_F(GuiScenarioTest, TheDemoWindowIsClickedTypedIntoCollapsedAndClosed) {
    const std::string out = scenario(
        "action ZAV_TEST\n"
        "idle 40\n"
        "print windows\n"
        "gui click \"Hello World!\" \"Click me!\"\n"
        "print widgets \"Hello World!\"\n"
        "gui double-click \"Hello World!\" \"Click me!\"\n"
        "gui click \"Hello World!\" \"text input\"\n"
        "gui key End\n"
        "gui type \" again\"\n"
        "gui key Backspace\n"
        "print widgets \"Hello World!\"\n"
        "gui collapse \"Hello World!\"\n"
        "print windows\n"
        "print widgets \"Hello World!\"\n"
        "gui collapse \"Hello World!\"\n"
        "gui close \"Hello World!\"\n"
        "print windows\n"
        "print messages\n");
    // A click puts the cursor where it lands in the text, so End moves it behind "dog" first; "
    // again" less one character then leaves " agai". The printed form doubles the backslash of the
    // answer, and the C++ literal doubles it once more.
    EXPECT_EQ(out,
              kWindows +
                  "id=\"Click me!\" kind=\"button\" label=\"Click me!\" enabled=1 value=\"\"\n"
                  "id=\"\\\\o/\" kind=\"text\" label=\"\\\\o/\" enabled=1 value=\"\"\n"
                  "id=\"text input\" kind=\"input-text\" label=\"text input\" enabled=1 value=\"The quick "
                  "brown fox jumps over the lazy dog\"\n"
                  // A double click is two clicks: the answer is still shown.
                  "id=\"Click me!\" kind=\"button\" label=\"Click me!\" enabled=1 value=\"\"\n"
                  "id=\"\\\\o/\" kind=\"text\" label=\"\\\\o/\" enabled=1 value=\"\"\n"
                  "id=\"text input\" kind=\"input-text\" label=\"text input\" enabled=1 value=\"The quick "
                  "brown fox jumps over the lazy dog agai\"\n"
                  "title=\"Hello World!\" x=60 y=60 width=400 height=19 focused=1 collapsed=1\n");
}

// The failure is asked for before the idle rounds, so the window meets it while it is being drawn.
// Nothing is printed for windows: the one line is the message box, which carries the error text of
// the failed call.
TEST_F(GuiScenarioTest, AGuiCallMadeToFailClosesTheWindowWithItsMessage) {
    const std::string out = scenario(
        "action ZAV_TEST\n"
        "gui fail InputText\n"
        "idle 100\n"
        "print windows\n"
        "print messages\n");
    EXPECT_EQ(out,
              "kind=\"message\" title=\"Owlbridge Demo\" text=\"ImGui_InputText: the call failed as the test "
              "asked\" type=0 answer=1\n");
}

TEST_F(GuiScenarioTest, GuiLinesSayWhatTheyCannotFind) {
    const std::string open = "action ZAV_TEST\nidle 40\n";
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"gui click Nowhere OK\n", "test.scenario:1: no window titled \"Nowhere\" is open"},
        {open + "gui click \"Hello World!\" Cancel\n",
         "test.scenario:3: window \"Hello World!\" has no widget \"Cancel\""},
        {open + "gui key Key_Enter\n",
         "test.scenario:3: no such key: Key_Enter (a ReaImGui key name without Key_)"},
        {open + "gui key Enter hold=0\n",
         "test.scenario:3: hold is a time of more than 0 and at most 60 seconds"},
        {"gui type x\n", "test.scenario:1: no window has the keyboard"},
        {"print widgets Nowhere\n", "test.scenario:1: no window titled Nowhere is open"},
        {"gui wave\n",
         "test.scenario:1: usage: gui key KEY [hold=SECONDS] | gui type TEXT | gui click WINDOW TARGET | "
         "gui double-click WINDOW TARGET | gui hover WINDOW TARGET | gui close WINDOW | gui collapse WINDOW | "
         "gui screenshot WINDOW FILE | gui fail FUNCTION"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.message) << c.text;
}

}  // namespace
}  // namespace owltest
