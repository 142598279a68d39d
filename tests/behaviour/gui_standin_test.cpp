// The headless host's GUI extension as an extension calls it: the pairing of Begin/End and of each
// push/pop checked before Dear ImGui sees it (an error and a dead context, never an abort), contexts
// and fonts collected when unused, fonts baked at the sizes pushed, keys and colours translated.
#include <imgui/imgui.h>

#include <cstring>
#include <functional>

#include "gui/gui_translation.h"
#include "gui/gui_user.h"
#include "host/imgui_signatures.h"
#include "support/host_fixture.h"

namespace owltest {
namespace {

namespace sig = ob::host::imgui_sig;

class GuiStandInTest : public HostTest {
public:
    // start() comes first, since the scope is built on the host it starts.
    void SetUp() override {
        start();
        m_scope = std::make_unique<sim::CurrentHost>(host());
    }
    void TearDown() override { m_scope.reset(); }

    // A function of the API at version 0.10, as the extension binds it.
    template <class Tag>
    typename Tag::type* fn() {
        using GetApi = void* (*)(const char*, const char*);
        // The address arrives as void*, and memcpy moves its bits into a function pointer, because
        // C++ supports a cast between the two only conditionally. Tag supplies both the name
        // looked up and the signature, so arguments are checked against the type that belongs to
        // that name.
        GetApi getApi = nullptr;
        void* address = host().lookup("ImGui__getapi");
        std::memcpy(&getApi, &address, sizeof getApi);
        void* found = getApi("0.10", Tag::name);
        typename Tag::type* typed = nullptr;
        std::memcpy(&typed, &found, sizeof typed);
        return typed;
    }
    // Gives the latest error, with null turned into an empty string. An error does not stay for
    // good: AWrongArgumentIsAnErrorThatLeavesTheContextAlive reads an empty one after its closing
    // End().
    std::string error() {
        using GetErr = const char* (*)();
        GetErr getErr = nullptr;
        void* address = host().lookup("ImGui__geterr");
        std::memcpy(&getErr, &address, sizeof getErr);
        const char* text = getErr();
        return text ? text : "";
    }
    // Asks the extension whether a pointer still names a live object of that type. Tests pass
    // pointers to collected objects on purpose and never read through them.
    bool valid(void* object, const char* type) { return fn<sig::ValidatePtr>()(object, type); }

    ImGui_Context* context() { return fn<sig::CreateContext>()("test", nullptr); }
    bool begin(ImGui_Context* ctx) { return fn<sig::Begin>()(ctx, "Test", nullptr, nullptr); }
    void end(ImGui_Context* ctx) { fn<sig::End>()(ctx); }

    std::unique_ptr<sim::CurrentHost> m_scope;
};

TEST_F(GuiStandInTest, ABrokenPairingIsAnErrorThatEndsTheContextNotTheHost) {
    const struct {
        const char* what;
        // The fixture is passed in, as these lambdas capture nothing. `t` has a deduced type, so
        // its member template is called with the word `template`.
        std::function<void(GuiStandInTest&, ImGui_Context*)> calls;  // the last call breaks the pairing
        std::string error;
    } cases[] = {
        {"End without Begin", [](auto& t, auto* ctx) { t.end(ctx); },
         "ImGui_End: Calling End() too many times!"},
        {"End after Begin returned false",
         [](auto& t, auto* ctx) {
             t.begin(ctx);
             t.end(ctx);
             t.end(ctx);
         },
         "ImGui_End: Calling End() too many times!"},
        {"EndChild without BeginChild",
         [](auto& t, auto* ctx) {
             t.begin(ctx);
             t.template fn<sig::EndChild>()(ctx);
         },
         "ImGui_EndChild: Mismatched BeginChild()/EndChild() calls"},
        {"End inside a child",
         [](auto& t, auto* ctx) {
             t.begin(ctx);
             t.template fn<sig::BeginChild>()(ctx, "child", nullptr, nullptr, nullptr, nullptr);
             // The child is the innermost open window here, so End() is refused although a Begin()
             // is open as well.
             t.end(ctx);
         },
         "ImGui_End: Must call EndChild() and not End()!"},
        {"PopID without PushID",
         [](auto& t, auto* ctx) {
             t.begin(ctx);
             t.template fn<sig::PopID>()(ctx);
         },
         "ImGui_PopID: Calling PopID() too many times: stack underflow."},
        {"PopID of the outer window's ID",
         [](auto& t, auto* ctx) {
             // An ID pushed outside the window is on another stack than those pushed inside it, so
             // after Begin() there is nothing to pop, although one push is open.
             t.template fn<sig::PushID>()(ctx, "outer");
             t.begin(ctx);
             t.template fn<sig::PopID>()(ctx);
         },
         "ImGui_PopID: Calling PopID() too many times: stack underflow."},
        {"PushID left at End",
         [](auto& t, auto* ctx) {
             t.begin(ctx);
             t.template fn<sig::PushID>()(ctx, "x");
             t.end(ctx);
         },
         "ImGui_End: Missing PopID() for PushID() in the window"},
        {"two colours popped after one push",
         [](auto& t, auto* ctx) {
             // One push against a count of two. No Begin() is needed, as the colour stack belongs
             // to the context and not to a window.
             int two = 2;
             t.template fn<sig::PushStyleColor>()(ctx, 0, 0x112233ff);
             t.template fn<sig::PopStyleColor>()(ctx, &two);
         },
         "ImGui_PopStyleColor: Calling PopStyleColor() too many times: stack underflow."},
        {"a colour left at End",
         [](auto& t, auto* ctx) {
             t.begin(ctx);
             t.template fn<sig::PushStyleColor>()(ctx, 0, 0x112233ff);
             t.end(ctx);
         },
         "ImGui_End: Missing PopStyleColor() for PushStyleColor() in the window"},
        {"EndChild with a group open",
         [](auto& t, auto* ctx) {
             t.begin(ctx);
             t.template fn<sig::BeginChild>()(ctx, "child", nullptr, nullptr, nullptr, nullptr);
             t.template fn<sig::BeginGroup>()(ctx);
             t.template fn<sig::EndChild>()(ctx);
         },
         "ImGui_EndChild: Missing EndGroup() for BeginGroup() in the window"},
        {"EndDisabled without BeginDisabled",
         [](auto& t, auto* ctx) {
             t.begin(ctx);
             t.template fn<sig::EndDisabled>()(ctx);
         },
         "ImGui_EndDisabled: Calling EndDisabled() too many times: stack underflow."},
        {"PopFont without PushFont", [](auto& t, auto* ctx) { t.template fn<sig::PopFont>()(ctx); },
         "ImGui_PopFont: Calling PopFont() too many times: stack underflow."},
        {"PopItemWidth without PushItemWidth",
         [](auto& t, auto* ctx) {
             t.begin(ctx);
             t.template fn<sig::PopItemWidth>()(ctx);
         },
         "ImGui_PopItemWidth: Calling PopItemWidth() too many times: stack underflow."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own context, as the previous one is dead by now. The tick at the end
        // of the loop finishes the round before the next case starts.
        ImGui_Context* ctx = context();
        c.calls(*this, ctx);
        EXPECT_EQ(error(), c.error);
        EXPECT_FALSE(valid(ctx, "ImGui_Context*"));
        // Any later call on it says so.
        begin(ctx);
        EXPECT_EQ(error(), "ImGui_Begin: expected a valid ImGui_Context*");
        host().tick();
    }
}

// A window or a push left open breaks no call, so error() stays empty and the imbalance is found
// only when the round ends. The reason then goes to lostContexts(), headed by the context's label,
// "test".
TEST_F(GuiStandInTest, AFrameLeftUnbalancedAtTheEndOfItsRoundEndsItsContext) {
    const struct {
        const char* what;
        std::function<void(GuiStandInTest&, ImGui_Context*)> calls;
        std::string lost;
    } cases[] = {
        {"Begin without End", [](auto& t, auto* ctx) { t.begin(ctx); },
         "test: Missing End(): the frame ended inside a window"},
        {"a style variable left pushed",
         [](auto& t, auto* ctx) {
             double one = 1;
             t.template fn<sig::PushStyleVar>()(ctx, 11, 1, &one);
         },
         "test: Missing PopStyleVar(): the frame ended with a push left on the stack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The list still holds the losses of earlier cases on this host, so a case is judged by
        // its growing by one.
        const size_t lostBefore = host().gui.lostContexts().size();
        ImGui_Context* ctx = context();
        c.calls(*this, ctx);
        EXPECT_EQ(error(), "");
        host().tick();
        EXPECT_FALSE(valid(ctx, "ImGui_Context*"));
        ASSERT_EQ(host().gui.lostContexts().size(), lostBefore + 1);
        EXPECT_EQ(host().gui.lostContexts().back(), c.lost);
    }
}

TEST_F(GuiStandInTest, AWrongArgumentIsAnErrorThatLeavesTheContextAlive) {
    // The cases share this context and its open window, so each also shows that the errors before
    // it left both usable.
    ImGui_Context* ctx = context();
    ASSERT_TRUE(begin(ctx));
    const struct {
        const char* what;
        std::function<void()> call;
        std::string error;
    } cases[] = {
        {"two-value variable with one", [&] { fn<sig::PushStyleVar>()(ctx, 11, 1, nullptr); },
         "ImGui_PushStyleVar: this variable requires two values (x, y)"},
        {"one-value variable with two",
         [&] {
             // Variable 11 in the case above needs x and y; variable 0 takes one value, and a
             // second one is refused instead of ignored.
             double two = 2;
             fn<sig::PushStyleVar>()(ctx, 0, 1, &two);
         },
         "ImGui_PushStyleVar: this variable takes a single value"},
        {"a number that is no key", [&] { fn<sig::IsKeyPressed>()(ctx, 65, nullptr); },
         "ImGui_IsKeyPressed: invalid key"},
        {"a dead font", [&] { fn<sig::PushFont>()(ctx, reinterpret_cast<ImGui_Font*>(ctx), 13); },
         "ImGui_PushFont: expected a valid ImGui_Font*"},
        {"an unknown family", [&] { fn<sig::CreateFont>()("no such family", nullptr); },
         "ImGui_CreateFont: cannot find a matching system font"},
        {"an empty context label", [&] { fn<sig::CreateContext>()("", nullptr); },
         "ImGui_CreateContext: context label is required"},
        {"a child flag 1.86 has not",
         [&] {
             int resizeX = 4;
             fn<sig::BeginChild>()(ctx, "c", nullptr, nullptr, &resizeX, nullptr);
         },
         "ImGui_BeginChild: the stand-in has no child flags for the bits 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.call();
        EXPECT_EQ(error(), c.error);
        EXPECT_TRUE(valid(ctx, "ImGui_Context*"));
    }
    // End() still pairs with the Begin() at the top. Had a refused PushStyleVar(), PushFont() or
    // BeginChild() left something open, this call or the tick after it would report it and the
    // context would be lost.
    end(ctx);
    EXPECT_EQ(error(), "");
    host().tick();
    EXPECT_TRUE(host().gui.lostContexts().empty());
}

TEST_F(GuiStandInTest, ContextsAndUnattachedFontsUnusedForTwoRoundsAreCollected) {
    ImGui_Context* kept = context();
    ImGui_Context* left = context();
    ImGui_Font* loose = fn<sig::CreateFont>()("sans-serif", nullptr);
    ImGui_Font* attached = fn<sig::CreateFont>()("serif", nullptr);
    fn<sig::Attach>()(kept, attached);
    ASSERT_EQ(error(), "");
    // The round they are created in counts as used; then two rounds go by without them.
    for (int round = 0; round < 1 + sim::GuiStandIn::kKeepAliveRounds; ++round) {
        // ValidatePtr does not count as use: `left` and `loose` are checked in each turn and are
        // collected all the same, while Begin() keeps `kept` alive. With two rounds of keeping,
        // the loop ticks three times, and both are valid after the second tick and gone after the
        // third.
        EXPECT_TRUE(valid(left, "ImGui_Context*")) << round;
        EXPECT_TRUE(valid(loose, "ImGui_Font*")) << round;
        begin(kept);
        end(kept);
        host().tick();
    }
    EXPECT_TRUE(valid(kept, "ImGui_Context*"));
    EXPECT_FALSE(valid(left, "ImGui_Context*"));
    EXPECT_FALSE(valid(loose, "ImGui_Font*"));
    // Attached, a font lives while its context does, pushed or not, and goes with it.
    EXPECT_TRUE(valid(attached, "ImGui_Font*"));
    // `kept` was last used in the final turn of the loop, so this many idle rounds are enough to
    // end it.
    host().tick(sim::GuiStandIn::kKeepAliveRounds);
    EXPECT_FALSE(valid(kept, "ImGui_Context*"));
    EXPECT_FALSE(valid(attached, "ImGui_Font*"));
}

TEST_F(GuiStandInTest, AFontSizePushedIsBakedBeforeTheNextFrame) {
    ImGui_Context* ctx = context();
    ImGui_Font* font = fn<sig::CreateFont>()("sans-serif", nullptr);
    // Each round adds two heights, so index 0 is the large text of the first round, 2 and 3 are
    // the large and small text of the second, and 4 is the large text of the third.
    std::vector<float> heights;
    for (int round = 0; round < 3; ++round) {
        begin(ctx);
        fn<sig::PushFont>()(ctx, font, 48);
        fn<sig::Text>()(ctx, "12:34");
        fn<sig::PushFont>()(ctx, nullptr, 16);  // the same font at another size
        fn<sig::Text>()(ctx, "small");
        fn<sig::PopFont>()(ctx);
        fn<sig::PopFont>()(ctx);
        end(ctx);
        ASSERT_EQ(error(), "");
        host().tick();
        // Read after the tick, when the list describes the frame just drawn; back() is the context
        // created last.
        const auto& widgets = host().gui.contexts().back()->widgets();
        ASSERT_EQ(widgets.size(), 2u);
        heights.push_back(widgets[0].y1 - widgets[0].y0);
        heights.push_back(widgets[1].y1 - widgets[1].y0);
    }
    // The first frame draws with the nearest size baked (the default 13); from the second on, each
    // text is as high as its size.
    EXPECT_FLOAT_EQ(heights[0], 13);
    EXPECT_FLOAT_EQ(heights[2], 48);
    EXPECT_FLOAT_EQ(heights[3], 16);
    EXPECT_FLOAT_EQ(heights[4], 48);
}

TEST_F(GuiStandInTest, TheColourAndTheKeyNumbersOfVersion010AreTranslated) {
    ImGui_Context* ctx = context();
    begin(ctx);
    // 0xRRGGBBAA, given as the signed int holding that pattern.
    fn<sig::PushStyleColor>()(ctx, 0, static_cast<int>(0xFFAA8844u));
    // Dear ImGui packs red into the lowest byte, so red FF, green AA, blue 88 and alpha 44 become
    // 0x4488AAFF. The value is read before the pop, while the pushed colour is in force.
    EXPECT_EQ(ImGui::GetColorU32(ImGuiCol_Text), 0x4488AAFFu);
    int one = 1;
    fn<sig::PopStyleColor>()(ctx, &one);
    end(ctx);
    host().tick();

    // Enter held for a second: pressed once without repeat, and again and again with it.
    int once = 0, repeated = 0;
    // Asks twice within one frame: `no` turns repeat off, and null takes the default, which
    // repeats. Each true adds one.
    const auto count = [&] {
        begin(ctx);
        bool no = false;
        once += fn<sig::IsKeyPressed>()(ctx, sim::gui::kKeyEnter, &no);
        repeated += fn<sig::IsKeyPressed>()(ctx, sim::gui::kKeyEnter, nullptr);
        end(ctx);
    };
    sim::GuiInput& input = host().gui.contexts().back()->input();
    // The key is put down and not lifted again, so it counts as held through all 30 rounds.
    // keySlot() turns the API's key number into the slot that keysDown holds.
    input.keysDown.insert(*sim::gui::keySlot(sim::gui::kKeyEnter));
    for (int round = 0; round < 30; ++round) {
        count();
        host().tick();
    }
    EXPECT_EQ(once, 1);
    // Dear ImGui's repeat: after 0.275 s, every 0.05 s.
    EXPECT_GT(repeated, 10);
    EXPECT_EQ(error(), "");
}

// A window with every kind of widget the extension's windows draw, drawn from a host timer.
struct WidgetWindow {
    // The timer callback is a plain function and cannot capture, so the test and its drawing
    // function share their state through this global.
    GuiStandInTest* test = nullptr;
    ImGui_Context* ctx = nullptr;
    bool check = false, locked = true, radio = false;
    int number = 2;
    int radioClicks = 0, smallClicks = 0, doubleClicks = 0;
    std::string tooltip;
} g_window;

// Run as a host timer, this submits the whole window anew each time. Clicks come back as return
// values, counted in g_window, or as changes to the fields whose addresses are passed.
void drawWidgetWindow() {
    GuiStandInTest& t = *g_window.test;
    ImGui_Context* ctx = g_window.ctx;
    double w = 300, h = 200;
    int cond = 8;
    t.fn<sig::SetNextWindowSize>()(ctx, w, h, &cond);
    // End() is called only after a Begin() that returned true.
    if (!t.fn<sig::Begin>()(ctx, "Widgets", nullptr, nullptr)) return;
    t.fn<sig::Checkbox>()(ctx, "Check", &g_window.check);
    // IsItemHovered() refers to the widget submitted last, so it has to follow the checkbox
    // directly. The percent sign in the text must come through unchanged, not be read as a format.
    if (t.fn<sig::IsItemHovered>()(ctx, nullptr)) t.fn<sig::SetTooltip>()(ctx, "100% a tooltip");
    bool disabled = true;
    t.fn<sig::BeginDisabled>()(ctx, &disabled);
    t.fn<sig::Checkbox>()(ctx, "Locked", &g_window.locked);
    t.fn<sig::EndDisabled>()(ctx);
    // RadioButton() gets the value and not its address, so it can only report the click, and the
    // flip is done here. Checkbox() changes the field itself.
    if (t.fn<sig::RadioButton>()(ctx, "Radio", g_window.radio)) {
        g_window.radio = !g_window.radio;
        ++g_window.radioClicks;
    }
    t.fn<sig::PushItemWidth>()(ctx, 100);
    t.fn<sig::InputInt>()(ctx, "Number", &g_window.number, nullptr, nullptr, nullptr);
    t.fn<sig::PopItemWidth>()(ctx);
    // The pushed ID makes the button's full ID field/00, so a test can reach it as "field" as well
    // as by its label "00".
    t.fn<sig::PushID>()(ctx, "field");
    if (t.fn<sig::SmallButton>()(ctx, "00")) ++g_window.smallClicks;
    t.fn<sig::PopID>()(ctx);
    // This asks about the mouse and not about the last widget, so a double click on the button is
    // counted here besides its two single clicks.
    if (t.fn<sig::IsMouseDoubleClicked>()(ctx, 0)) ++g_window.doubleClicks;
    t.fn<sig::End>()(ctx);
}

TEST_F(GuiStandInTest, EachKindOfWidgetIsClickedHoveredAndTypedIntoWhereDearImGuiPlacedIt) {
    g_window = WidgetWindow{};
    g_window.test = this;
    g_window.ctx = context();
    host().registrations.addTimer(&drawWidgetWindow);
    sim::guiRound(host());
    ASSERT_EQ(error(), "");
    const auto& widgets = host().gui.contexts().back()->widgets();
    std::vector<std::string> drawn;
    for (const sim::GuiWidget& widget : widgets)
        drawn.push_back(widget.kind + " " + widget.id + " " + widget.value +
                        (widget.enabled ? "" : " disabled"));
    // The last entry ends in a space because a small button has an empty value.
    EXPECT_EQ(drawn, (std::vector<std::string>{"checkbox Check false", "checkbox Locked true disabled",
                                               "radio Radio false", "input-int Number 2",
                                               "small-button field/00 "}));

    sim::click(host(), "Widgets", "Check");
    sim::click(host(), "Widgets", "Locked");  // disabled: nothing happens
    sim::click(host(), "Widgets", "Radio");
    sim::click(host(), "Widgets", "field");
    EXPECT_TRUE(g_window.check);
    EXPECT_TRUE(g_window.locked);
    EXPECT_TRUE(g_window.radio);
    EXPECT_EQ(g_window.radioClicks, 1);
    EXPECT_EQ(g_window.smallClicks, 1);
    EXPECT_EQ(g_window.doubleClicks, 0);
    // The last argument asks for a double click: its two clicks take smallClicks from 1 to 3, and
    // the pair counts once in doubleClicks.
    sim::click(host(), "Widgets", "00", true);
    EXPECT_EQ(g_window.smallClicks, 3);
    EXPECT_EQ(g_window.doubleClicks, 1);

    // Into the number field: the cursor goes where it is clicked; after End, Backspace takes the
    // digit away and a new number is typed.
    sim::click(host(), "Widgets", "Number");
    sim::pressKey(host(), sim::gui::kKeyEnd);
    sim::pressKey(host(), sim::gui::kKeyBackspace);
    // Typed text is inserted at the cursor, so without the Backspace the field would end as 242.
    sim::typeText(host(), "42");
    EXPECT_EQ(g_window.number, 42);

    sim::hover(host(), "Widgets", "Check");
    EXPECT_EQ(host().gui.contexts().back()->tooltips(), std::vector<std::string>{"100% a tooltip"});
    // The tooltip list describes the latest frame, so moving the mouse to another widget empties
    // it.
    sim::hover(host(), "Widgets", "Radio");
    EXPECT_TRUE(host().gui.contexts().back()->tooltips().empty());
    EXPECT_EQ(error(), "");
    // The timer has to go before the test ends: a later call would go through g_window.test, which
    // would then point to a destroyed fixture.
    host().registrations.removeTimer(&drawWidgetWindow);
}

}  // namespace
}  // namespace owltest
