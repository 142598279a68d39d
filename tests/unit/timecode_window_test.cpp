// What the timecode windows ask of the GUI extension in each frame: the font created without a size
// and attached, the sizes given where it is pushed, the colours, and a child ended only when it began.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "fake_host.h"
#include "host/imgui_signatures.h"
#include "timecode/timecode_windows.h"

namespace owltest {
namespace {

// A GUI extension that records every call with its arguments and answers from a few settings:
// Begin and BeginChild as set, keys pressed as set, every other test or button false.
struct RecordingGui {
    std::vector<std::string> calls;
    std::map<std::string, bool> answers{{"Begin", true}, {"BeginChild", true}, {"ValidatePtr", true}};
    std::set<int> pressed;
    std::string failIn;
    const char* error = nullptr;
} g_gui;

int g_handle;

void write(std::ostream& out, const char* text) {
    out << (text ? text : "null");
}
template <class T>
void write(std::ostream& out, T* pointer) {
    out << (pointer ? (std::is_same_v<T, int> ? std::to_string(*reinterpret_cast<int*>(pointer)) : "ptr")
                    : "null");
}
template <class T>
std::enable_if_t<std::is_arithmetic_v<T>> write(std::ostream& out, T value) {
    out << value;
}

template <class Tag, class R, class... Args>
struct Recorder;

template <class Tag, class R, class... Args>
struct Recorder<Tag, R(Args...)> {
    static R call(Args... args) {
        std::ostringstream line;
        line << Tag::name;
        ((line << ' ', write(line, args)), ...);
        g_gui.calls.push_back(line.str());
        g_gui.error = g_gui.failIn == Tag::name ? "ImGui_PushFont: font is not attached" : nullptr;
        if constexpr (std::is_same_v<R, bool>) {
            if constexpr (std::is_same_v<Tag, ob::host::imgui_sig::IsKeyPressed>) {
                return g_gui.pressed.count(std::get<1>(std::tuple<Args...>(args...))) > 0;
            }
            const auto found = g_gui.answers.find(Tag::name);
            return found != g_gui.answers.end() && found->second;
        } else if constexpr (std::is_pointer_v<R>) {
            return reinterpret_cast<R>(&g_handle);
        } else if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }
};

// Constants answer distinct numbers from 100 up, in the order they are asked for.
std::map<std::string, int> g_constants;
template <class Tag>
int constant() {
    return g_constants.at(Tag::name);
}

template <class Fn>
void* address(Fn* fn) {
    void* a = nullptr;
    std::memcpy(&a, &fn, sizeof fn);
    return a;
}

void* getApi(const char*, const char* name) {
    g_gui.error = nullptr;
    using namespace ob::host::imgui_sig;
#define OB_IMGUI_FUNC(R, N, P) \
    if (std::strcmp(name, #N) == 0) return address(&Recorder<N, R P>::call);
#define OB_IMGUI_CONST(N)                                                    \
    if (std::strcmp(name, #N) == 0) {                                        \
        g_constants.emplace(#N, 100 + static_cast<int>(g_constants.size())); \
        return address(&constant<N>);                                        \
    }
#include "host/imgui_functions.def"
#undef OB_IMGUI_FUNC
#undef OB_IMGUI_CONST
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

double g_cursor = 0;
std::vector<std::string> g_hostCalls;
double cursorPosition() {
    return g_cursor;
}
void formatTime(double, char* buffer, int size, int mode) {
    std::snprintf(buffer, static_cast<size_t>(size), "%s", mode == 5 ? "01:02:03:04" : "?");
}
double parseTime(const char* text, int mode) {
    g_hostCalls.push_back(std::string("parse ") + text + " " + std::to_string(mode));
    return 3723.16;
}
void setEditCursor(double time, bool moveView, bool seekPlay) {
    g_hostCalls.push_back("SetEditCurPos " + std::to_string(time) + " " + std::to_string(moveView) +
                          std::to_string(seekPlay));
}
void runCommand(int command, int flag) {
    g_hostCalls.push_back("Main_OnCommand " + std::to_string(command) + " " + std::to_string(flag));
}

class TimecodeWindowFrames : public ::testing::Test {
protected:
    void SetUp() override {
        host.install();
        ::GetCursorPosition = &cursorPosition;
        ::format_timestr_pos = &formatTime;
        ::parse_timestr_pos = &parseTime;
        ::SetEditCurPos = &setEditCursor;
        ::Main_OnCommand = &runCommand;
        g_gui = RecordingGui{};
        g_hostCalls.clear();
        g_constants.clear();
        ImGui::init(&lookup);
    }
    void TearDown() override {
        GoToTimecodeWindow::s_inst.reset();
        SpotToTimecodeWindow::s_inst.reset();
    }

    static std::string c(const char* name) { return std::to_string(g_constants.at(name)); }

    // The recorded calls from the first one named `from`, dropping the key and mouse tests.
    static std::vector<std::string> callsFrom(const std::string& from) {
        std::vector<std::string> out;
        bool on = false;
        for (const std::string& call : g_gui.calls) {
            on = on || call.rfind(from, 0) == 0;
            if (on && call.rfind("IsKeyPressed", 0) != 0 && call.rfind("IsMouse", 0) != 0)
                out.push_back(call);
        }
        return out;
    }

    // The calls of drawing the four fields, between BeginChild and what follows them.
    std::vector<std::string> fields(const std::string& selected) const {
        std::vector<std::string> out;
        const char* ids[] = {"hour", "minute", "second", "frame"};
        const char* texts[] = {"01", "02", "03", "04"};
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                out.push_back("SameLine ptr null null");
                out.push_back(std::string("PushID ptr ##sep") + std::to_string(i));
                out.push_back("Text ptr :");
                out.push_back("PopID ptr");
                out.push_back("SameLine ptr null null");
            }
            out.push_back(std::string("PushID ptr ") + ids[i]);
            if (selected == ids[i]) {
                out.push_back("PushStyleColor ptr " + c("Col_Button") + " 579403775");
                out.push_back("PushStyleColor ptr " + c("Col_ButtonHovered") + " 579403775");
            }
            out.push_back(std::string("SmallButton ptr ") + texts[i]);
            if (selected == ids[i]) out.push_back("PopStyleColor ptr 2");
            out.push_back("PopID ptr");
        }
        return out;
    }

    FakeHost host;
};

template <class... Parts>
std::vector<std::string> joined(const Parts&... parts) {
    std::vector<std::string> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}

TEST_F(TimecodeWindowFrames, TheFontIsCreatedWithoutASizeAttachedAndPushedAtFortyEight) {
    GoToTimecodeWindow::start();
    GoToTimecodeWindow::loop();
    const std::vector<std::string> opening{"CreateContext Go To Timecode ImGui null",
                                           "CreateFont sans-serif null", "Attach ptr ptr"};
    EXPECT_EQ(std::vector<std::string>(g_gui.calls.begin(), g_gui.calls.begin() + 3), opening);
    const std::vector<std::string> frame = joined(
        std::vector<std::string>{
            "SetNextWindowSize ptr 360 100 " + c("Cond_Appearing"),
            "SetNextWindowFocus ptr",
            "Begin ptr Enter Timecode ptr null",
            "PushFont ptr ptr 48",
            "PushStyleColor ptr " + c("Col_Button") + " 0",
            "PushStyleColor ptr " + c("Col_ButtonHovered") + " 0",
            "PushStyleColor ptr " + c("Col_FrameBg") + " 587154687",
            "PushStyleColor ptr " + c("Col_Border") + " 579403775",
            "BeginChild ptr ##timecode_frame ptr ptr 0 null",
        },
        fields(""),
        std::vector<std::string>{"EndChild ptr", "PopStyleColor ptr 4", "PopFont ptr", "End ptr",
                                 "ValidatePtr ptr ImGui_Context*"});
    EXPECT_EQ(callsFrom("SetNextWindowSize"), frame);
}

TEST_F(TimecodeWindowFrames, AChildThatDidNotBeginIsNotEndedAndACollapsedWindowPushesNoFont) {
    GoToTimecodeWindow::start();
    g_gui.answers["BeginChild"] = false;
    GoToTimecodeWindow::loop();
    const std::vector<std::string> afterChild{"BeginChild ptr ##timecode_frame ptr ptr 0 null",
                                              "PopStyleColor ptr 4", "PopFont ptr", "End ptr",
                                              "ValidatePtr ptr ImGui_Context*"};
    EXPECT_EQ(callsFrom("BeginChild"), afterChild);

    g_gui.calls.clear();
    g_gui.answers["Begin"] = false;
    GoToTimecodeWindow::loop();
    EXPECT_EQ(callsFrom("Begin"), (std::vector<std::string>{"Begin ptr Enter Timecode ptr null",
                                                            "ValidatePtr ptr ImGui_Context*"}));
    EXPECT_TRUE(GoToTimecodeWindow::s_inst);
}

TEST_F(TimecodeWindowFrames, TheSpotWindowDrawsItsSyncPointChoiceAtSixteen) {
    SpotToTimecodeWindow::start();
    g_gui.pressed.insert(g_constants.at("Key_Tab"));  // the minutes field becomes the edited one
    SpotToTimecodeWindow::loop();
    g_gui.pressed.clear();
    g_gui.calls.clear();
    SpotToTimecodeWindow::loop();
    const std::vector<std::string> frame = joined(
        std::vector<std::string>{
            "SetNextWindowSize ptr 360 120 " + c("Cond_Appearing"),
            "SetNextWindowFocus ptr",
            "Begin ptr Spot Items to Timecode ptr null",
            "PushFont ptr ptr 48",
            "PushStyleColor ptr " + c("Col_Button") + " 0",
            "PushStyleColor ptr " + c("Col_ButtonHovered") + " 0",
            "PushStyleColor ptr " + c("Col_FrameBg") + " 587154687",
            "PushStyleColor ptr " + c("Col_Border") + " 0",
            "BeginChild ptr ##timecode_frame ptr ptr 0 null",
        },
        fields("hour"),
        std::vector<std::string>{"PushStyleVar ptr " + c("StyleVar_FramePadding") + " 1 ptr",
                                 "PushFont ptr ptr 16", "PushItemFlag ptr " + c("ItemFlags_NoNav") + " 1",
                                 "RadioButton ptr Sync Point 0", "PopItemFlag ptr", "PopFont ptr",
                                 "PopStyleVar ptr 1", "EndChild ptr", "PopStyleColor ptr 4", "PopFont ptr",
                                 "End ptr", "ValidatePtr ptr ImGui_Context*"});
    EXPECT_EQ(callsFrom("SetNextWindowSize"), frame);
}

TEST_F(TimecodeWindowFrames, EnterMovesTheCursorToTheTextAndClosesTheWindow) {
    for (const char* key : {"Key_Enter", "Key_KeypadEnter"}) {
        g_hostCalls.clear();
        GoToTimecodeWindow::start();
        g_gui.pressed = {g_constants.at(key)};
        GoToTimecodeWindow::loop();
        EXPECT_EQ(g_hostCalls,
                  (std::vector<std::string>{"parse 01:02:03:04 5", "SetEditCurPos 3723.160000 11"}))
            << key;
        EXPECT_FALSE(GoToTimecodeWindow::s_inst) << key;
        EXPECT_TRUE(host.timers.empty()) << key;
    }
}

TEST_F(TimecodeWindowFrames, AGuiErrorShowsTheWindowsErrorTitleAndClosesIt) {
    GoToTimecodeWindow::start();
    g_gui.failIn = "PushFont";
    GoToTimecodeWindow::loop();
    EXPECT_FALSE(GoToTimecodeWindow::s_inst);
    EXPECT_EQ(host.messageBoxes,
              std::vector<std::string>{"Timecode ImGui: ImGui_PushFont: font is not attached"});
    EXPECT_TRUE(host.timers.empty());
}

}  // namespace
}  // namespace owltest
