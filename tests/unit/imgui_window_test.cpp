// The life of a GUI window: opened by its command, drawn from the host timer, closed by its user,
// by the death of its context or by a GUI error.
#include "host/imgui_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_host.h"

namespace owltest {
namespace {

// A GUI extension with one context at a time.
struct FakeGui {
    int contexts = 0;
    bool contextAlive = true;
    bool userCloses = false;
    int focusCalls = 0;
    int beginDepth = 0;
    const char* failIn = nullptr;  // the function that reports an error
    const char* error = nullptr;
    std::string lastTitle;
} g_gui;

int g_context;

template <class Fn>
void* address(Fn* fn) {
    void* a = nullptr;
    std::memcpy(&a, &fn, sizeof fn);
    return a;
}

void failIf(const char* name) {
    g_gui.error =
        g_gui.failIn && std::strcmp(g_gui.failIn, name) == 0 ? "ImGui_Begin: something broke" : nullptr;
}

ImGui_Context* createContext(const char*, int*) {
    failIf("CreateContext");
    ++g_gui.contexts;
    return reinterpret_cast<ImGui_Context*>(&g_context);
}
bool validatePtr(void*, const char*) {
    failIf("ValidatePtr");
    return g_gui.contextAlive;
}
void setNextWindowSize(ImGui_Context*, double, double, int*) {
    failIf("SetNextWindowSize");
}
void setNextWindowFocus(ImGui_Context*) {
    failIf("SetNextWindowFocus");
    ++g_gui.focusCalls;
}
bool begin(ImGui_Context*, const char* title, bool* open, int*) {
    failIf("Begin");
    g_gui.lastTitle = title;
    if (g_gui.userCloses) *open = false;
    ++g_gui.beginDepth;
    return true;
}
void end(ImGui_Context*) {
    failIf("End");
    --g_gui.beginDepth;
}
int condFirstUseEver() {
    return 4;
}
// Widgets the test window does not draw.
void sameLine(ImGui_Context*, double*, double*) {}
void text(ImGui_Context*, const char*) {}
bool button(ImGui_Context*, const char*, double*, double*) {
    return false;
}
bool inputText(ImGui_Context*, const char*, char*, int, int*, ImGui_Function*) {
    return false;
}

void unused() {}
int unusedConstant() {
    return 0;
}

void* getApi(const char*, const char* name) {
    g_gui.error = nullptr;
    const std::string n = name;
    if (n == "CreateContext") return address(&createContext);
    if (n == "ValidatePtr") return address(&validatePtr);
    if (n == "SetNextWindowSize") return address(&setNextWindowSize);
    if (n == "SetNextWindowFocus") return address(&setNextWindowFocus);
    if (n == "Begin") return address(&begin);
    if (n == "End") return address(&end);
    if (n == "Cond_FirstUseEver") return address(&condFirstUseEver);
    if (n == "SameLine") return address(&sameLine);
    if (n == "Text") return address(&text);
    if (n == "Button") return address(&button);
    if (n == "InputText") return address(&inputText);
        // The rest of the API is bound but never called by the test window.
#define OB_IMGUI_FUNC(R, N, P) \
    if (n == #N) return address(&unused);
#define OB_IMGUI_CONST(N) \
    if (n == #N) return address(&unusedConstant);
#include "host/imgui_functions.def"
#undef OB_IMGUI_FUNC
#undef OB_IMGUI_CONST
    g_gui.error = "ImGui__getapi: function not found";
    return nullptr;
}
const char* getErr() {
    return g_gui.error;
}

void* lookup(const char* name) {
    if (std::strcmp(name, "ImGui__getapi") == 0) return address(&getApi);
    if (std::strcmp(name, "ImGui__geterr") == 0) return address(&getErr);
    return nullptr;
}
void* noGui(const char*) {
    return nullptr;
}

int g_draws = 0;
bool g_drawThrowsInt = false;
bool g_constructorThrowsInt = false;

class TestWindow : public ImGuiWindow<TestWindow> {
public:
    static const WindowSpec& spec() {
        static const WindowSpec s{"test", "Test Window", "Test Error", 300, 100, &ImGui::Cond_FirstUseEver};
        return s;
    }
    TestWindow() {
        if (g_constructorThrowsInt) throw 7;
    }

protected:
    void draw() override {
        ++g_draws;
        if (g_drawThrowsInt) throw 42;
    }
};

class ImGuiWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.install();
        g_gui = FakeGui{};
        g_draws = 0;
        g_drawThrowsInt = false;
        g_constructorThrowsInt = false;
        TestWindow::s_inst.reset();
        ImGui::init(&lookup);
    }
    void TearDown() override { TestWindow::s_inst.reset(); }
    FakeHost host;
};

TEST_F(ImGuiWindowTest, StartOpensOnceThenFocuses) {
    TestWindow::start();
    ASSERT_TRUE(TestWindow::s_inst);
    EXPECT_EQ(host.timers.size(), 1u);
    TestWindow::start();
    EXPECT_EQ(g_gui.contexts, 1);
    EXPECT_EQ(g_gui.focusCalls, 1);
    TestWindow::loop();
    EXPECT_EQ(g_draws, 1);
    EXPECT_EQ(g_gui.lastTitle, "Test Window");
    EXPECT_EQ(g_gui.beginDepth, 0);
}

TEST_F(ImGuiWindowTest, ClosedByItsUserOrADeadContextTheWindowGoesAndStopsItsTimer) {
    for (bool closedByUser : {true, false}) {
        g_gui = FakeGui{};
        TestWindow::start();
        ASSERT_EQ(host.timers.size(), 1u);
        g_gui.userCloses = closedByUser;
        g_gui.contextAlive = closedByUser;
        TestWindow::loop();
        EXPECT_FALSE(TestWindow::s_inst) << closedByUser;
        EXPECT_TRUE(host.timers.empty()) << closedByUser;
    }
}

TEST_F(ImGuiWindowTest, GuiErrorIsShownWithTheWindowsErrorTitleAndClosesIt) {
    TestWindow::start();
    g_gui.failIn = "Begin";
    TestWindow::loop();
    EXPECT_FALSE(TestWindow::s_inst);
    EXPECT_EQ(host.messageBoxes, std::vector<std::string>{"Test Error: ImGui_Begin: something broke"});
    EXPECT_TRUE(host.timers.empty());
}

TEST_F(ImGuiWindowTest, AFailureThatIsNoStdExceptionStaysInTheWindow) {
    const std::vector<std::string> shown{"Test Error: The window stopped on an unexpected error."};
    TestWindow::start();
    g_drawThrowsInt = true;
    EXPECT_NO_THROW(TestWindow::loop());
    EXPECT_FALSE(TestWindow::s_inst);
    EXPECT_EQ(host.messageBoxes, shown);
    EXPECT_TRUE(host.timers.empty());

    host.messageBoxes.clear();
    g_constructorThrowsInt = true;
    EXPECT_NO_THROW(TestWindow::start());
    EXPECT_FALSE(TestWindow::s_inst);
    EXPECT_EQ(host.messageBoxes, shown);
    EXPECT_TRUE(host.timers.empty());
}

TEST_F(ImGuiWindowTest, WithoutTheGuiExtensionTheCommandSaysSo) {
    EXPECT_THROW(ImGui::init(&noGui), ImGui_Error);
    EXPECT_FALSE(ImGui::available());
    TestWindow::start();
    EXPECT_FALSE(TestWindow::s_inst);
    EXPECT_EQ(host.messageBoxes,
              std::vector<std::string>{"Test Error: ReaImGui is not installed or too old"});
}

}  // namespace
}  // namespace owltest
