// The GUI extension's entry points and the functions they hand out at API version "0.10", served on
// Dear ImGui 1.86 (sim/gui): each call clears the pending error, checks its arguments and the pairing
// of the frame before Dear ImGui sees them, and reports a failure as "ImGui_<Function>: <text>".
#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "api/provide.h"
#include "gui/gui_error.h"
#include "gui/gui_translation.h"
#include "host.h"
#include "host/imgui_signatures.h"

namespace sim {

namespace {

using gui::GuiError;
using gui::Stack;
using Scope = gui::StackCheck::Scope;

GuiStandIn& standIn() {
    return Host::current().gui;
}

GuiContext* g_entered = nullptr;  // the context of the call being served

// Every function goes through here: the error of the previous call is cleared, a failure asked for
// by a test or thrown by the function becomes the pending error, and a broken frame ends its context.
template <class Tag, auto Impl, class Signature = typename Tag::type>
struct Guarded;

template <class Tag, auto Impl, class R, class... Args>
struct Guarded<Tag, Impl, R(Args...)> {
    static R call(Args... args) {
        GuiStandIn& gui = standIn();
        gui.clearError();
        g_entered = nullptr;
        try {
            if (gui.takeFailure(Tag::name)) throw GuiError("the call failed as the test asked");
            return Impl(args...);
        } catch (const GuiError& error) {
            gui.fail(std::string("ImGui_") + Tag::name + ": " + error.what());
            if (error.fatal() && g_entered) gui.destroy(*g_entered);
        }
        if constexpr (!std::is_void_v<R>) return R{};
    }
};

// The live context of a handle, in its frame (started by the first call of a round).
GuiContext& use(ImGui_Context* ctx) {
    GuiContext* context = standIn().find(ctx);
    if (!context) throw GuiError("expected a valid ImGui_Context*");
    context->usedThisRound = true;
    context->enter();
    g_entered = context;
    return *context;
}

const char* required(const char* text, const char* what) {
    if (!text) throw GuiError(std::string(what) + " is required");
    return text;
}

// The part of a label Dear ImGui shows, and the part its ID is made of.
std::string shownLabel(const std::string& label) {
    return label.substr(0, label.find("##"));
}
std::string idSegment(const std::string& label) {
    const size_t only = label.find("###");
    return only == std::string::npos ? label : label.substr(only);
}

std::string joined(const std::vector<std::string>& path, const std::string& last) {
    std::string id;
    for (const std::string& segment : path) id += segment + "/";
    return id + last;
}

// Notes the item Dear ImGui just placed. `fieldWidth` is the width of an input field's frame left of
// its label (0 for other widgets): a user clicks into the field, not onto its label.
void record(GuiContext& context, const char* kind, const std::string& label, std::string value,
            float fieldWidth = 0) {
    const ImGuiContext& g = *GImGui;
    const ImRect& rect = g.LastItemData.Rect;
    GuiWidget widget;
    const char* root = g.CurrentWindow->RootWindow->Name;
    widget.window = shownLabel(root ? root : "");
    widget.id = joined(context.idPath(), idSegment(label));
    widget.kind = kind;
    widget.label = shownLabel(label);
    widget.enabled = !(g.LastItemData.InFlags & ImGuiItemFlags_Disabled);
    widget.value = std::move(value);
    widget.x0 = rect.Min.x;
    widget.y0 = rect.Min.y;
    widget.x1 = rect.Max.x;
    widget.y1 = rect.Max.y;
    widget.hitX = fieldWidth > 0 ? rect.Min.x + std::min(fieldWidth, rect.GetWidth()) / 2
                                 : (rect.Min.x + rect.Max.x) / 2;
    widget.hitY = (rect.Min.y + rect.Max.y) / 2;
    context.addWidget(std::move(widget));
}

int orDefault(const int* value, int fallback) {
    return value ? *value : fallback;
}
double orDefault(const double* value, double fallback) {
    return value ? *value : fallback;
}

int translatedOrFail(gui::Translated flags, const char* kind) {
    if (flags.unsupported)
        throw GuiError(std::string("the stand-in has no ") + kind + " for the bits " +
                       std::to_string(flags.unsupported));
    return flags.value;
}

// A pop checked against its stack before Dear ImGui is asked for it.
template <class Pop>
void checkedPop(ImGui_Context* ctx, Stack stack, int count, Pop pop) {
    GuiContext& context = use(ctx);
    context.stacks().checkPop(stack, count);
    pop(context);
    context.stacks().pop(stack, count);
}

// ---- contexts, fonts, objects

ImGui_Context* createContext(const char* label, int* configFlags) {
    if (!label || !*label) throw GuiError("context label is required");
    return reinterpret_cast<ImGui_Context*>(standIn().createContext(label, orDefault(configFlags, 0)));
}

ImGui_Font* createFont(const char* family, int* flags) {
    const int style = orDefault(flags, 0);
    if (style & ~(gui::kFontFlagBold | gui::kFontFlagItalic)) throw GuiError("invalid font flags");
    return reinterpret_cast<ImGui_Font*>(
        standIn().createFont(gui::fontFile(required(family, "family"), style)));
}

void attach(ImGui_Context* ctx, ImGui_Resource* obj) {
    GuiContext& context = use(ctx);
    GuiFont* font = standIn().findFont(obj);
    if (!font) throw GuiError("expected a valid ImGui_Resource*");
    context.attached.insert(font);
}

bool validatePtr(void* pointer, const char* type) {
    const std::string kind = type ? type : "";
    GuiStandIn& gui = standIn();
    if (kind == "ImGui_Context*") return gui.find(pointer) != nullptr;
    if (kind == "ImGui_Font*") return gui.findFont(pointer) != nullptr;
    if (kind == "ImGui_Resource*") return gui.find(pointer) || gui.findFont(pointer);
    return false;
}

// ---- windows and layout

void setNextWindowSize(ImGui_Context* ctx, double width, double height, int* cond) {
    use(ctx);
    const auto c = gui::condition(orDefault(cond, ImGuiCond_Always));
    if (!c) throw GuiError("invalid condition");
    ImGui::SetNextWindowSize(ImVec2(static_cast<float>(width), static_cast<float>(height)), *c);
}

void setNextWindowFocus(ImGui_Context* ctx) {
    GuiContext& context = use(ctx);
    context.focusWanted = true;
    standIn().bringToFront(context);
    ImGui::SetNextWindowFocus();
}

void endWindow(GuiContext& context) {
    ImGui::End();
    context.stacks().end();
    context.idPath() = context.outerIdPaths().back();
    context.outerIdPaths().pop_back();
}

bool begin(ImGui_Context* ctx, const char* name, bool* open, int* flags) {
    GuiContext& context = use(ctx);
    required(name, "name");
    const int windowFlags = translatedOrFail(gui::windowFlags(orDefault(flags, 0)), "window flags");
    // A false open flag asks for no close button and is set back to true.
    if (open && !*open) *open = true;
    context.stacks().begin(Scope::window);
    context.outerIdPaths().push_back(context.idPath());
    context.idPath().clear();
    const bool shown = ImGui::Begin(name, open, windowFlags);
    // ReaImGui ends a window that is not drawn itself; Dear ImGui 1.86 wants its End all the same.
    if (!shown) endWindow(context);
    return shown;
}

void end(ImGui_Context* ctx) {
    GuiContext& context = use(ctx);
    context.stacks().checkEnd(Scope::window);
    endWindow(context);
}

void endChildWindow(GuiContext& context) {
    ImGui::EndChild();
    context.stacks().end();
    context.idPath().pop_back();
}

bool beginChild(ImGui_Context* ctx, const char* id, double* width, double* height, int* childFlags,
                int* windowFlags) {
    GuiContext& context = use(ctx);
    required(id, "str_id");
    const gui::ChildFlags child = gui::childFlags(orDefault(childFlags, 0));
    if (child.unsupported)
        throw GuiError("the stand-in has no child flags for the bits " + std::to_string(child.unsupported));
    const int flags =
        translatedOrFail(gui::windowFlags(orDefault(windowFlags, 0)), "window flags") | child.windowFlags;
    context.stacks().begin(Scope::child);
    context.idPath().push_back(id);
    const ImVec2 size(static_cast<float>(orDefault(width, 0.0)), static_cast<float>(orDefault(height, 0.0)));
    const bool shown = ImGui::BeginChild(id, size, child.border, flags);
    if (!shown) endChildWindow(context);
    return shown;
}

void endChild(ImGui_Context* ctx) {
    GuiContext& context = use(ctx);
    context.stacks().checkEnd(Scope::child);
    endChildWindow(context);
}

void beginGroup(ImGui_Context* ctx) {
    use(ctx).stacks().push(Stack::group);
    ImGui::BeginGroup();
}

void endGroup(ImGui_Context* ctx) {
    checkedPop(ctx, Stack::group, 1, [](GuiContext&) { ImGui::EndGroup(); });
}

void beginDisabled(ImGui_Context* ctx, bool* disabled) {
    use(ctx).stacks().push(Stack::disabled);
    ImGui::BeginDisabled(disabled ? *disabled : true);
}

void endDisabled(ImGui_Context* ctx) {
    checkedPop(ctx, Stack::disabled, 1, [](GuiContext&) { ImGui::EndDisabled(); });
}

void sameLine(ImGui_Context* ctx, double* offset, double* spacing) {
    use(ctx);
    ImGui::SameLine(static_cast<float>(orDefault(offset, 0.0)), static_cast<float>(orDefault(spacing, -1.0)));
}

void separator(ImGui_Context* ctx) {
    use(ctx);
    ImGui::Separator();
}

void spacing(ImGui_Context* ctx) {
    use(ctx);
    ImGui::Spacing();
}

void dummy(ImGui_Context* ctx, double width, double height) {
    use(ctx);
    ImGui::Dummy(ImVec2(static_cast<float>(width), static_cast<float>(height)));
}

void setCursorPosX(ImGui_Context* ctx, double x) {
    use(ctx);
    ImGui::SetCursorPosX(static_cast<float>(x));
}

void getContentRegionAvail(ImGui_Context* ctx, double* x, double* y) {
    use(ctx);
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    if (x) *x = avail.x;
    if (y) *y = avail.y;
}

// ---- style stacks

void pushFont(ImGui_Context* ctx, ImGui_Font* font, double size) {
    GuiContext& context = use(ctx);
    GuiFont* pushed = nullptr;
    if (font) {
        pushed = standIn().findFont(font);
        if (!pushed) throw GuiError("expected a valid ImGui_Font*");
        pushed->usedThisRound = true;
    }
    // No font keeps the current one at the new size; no size keeps the current size.
    const ImFont* current = ImGui::GetFont();
    const float px =
        size > 0 ? static_cast<float>(size) : (current ? current->FontSize : gui::kDefaultFontSize);
    ImFont* face =
        pushed ? context.fonts().face(pushed->file(), px) : context.fonts().face(context.fontFileNow(), px);
    context.stacks().push(Stack::font);
    context.pushFontFile(pushed ? pushed->file() : context.fontFileNow());
    ImGui::PushFont(face);
}

void popFont(ImGui_Context* ctx) {
    checkedPop(ctx, Stack::font, 1, [](GuiContext& context) {
        ImGui::PopFont();
        context.popFontFile();
    });
}

void pushID(ImGui_Context* ctx, const char* id) {
    GuiContext& context = use(ctx);
    required(id, "str_id");
    context.stacks().push(Stack::id);
    context.idPath().push_back(id);
    ImGui::PushID(id);
}

void popID(ImGui_Context* ctx) {
    checkedPop(ctx, Stack::id, 1, [](GuiContext& context) {
        ImGui::PopID();
        context.idPath().pop_back();
    });
}

void pushItemFlag(ImGui_Context* ctx, int option, bool enabled) {
    GuiContext& context = use(ctx);
    const int flag = translatedOrFail(gui::itemFlags(option), "item flags");
    context.stacks().push(Stack::itemFlag);
    ImGui::PushItemFlag(flag, enabled);
}

void popItemFlag(ImGui_Context* ctx) {
    checkedPop(ctx, Stack::itemFlag, 1, [](GuiContext&) { ImGui::PopItemFlag(); });
}

void pushItemWidth(ImGui_Context* ctx, double width) {
    use(ctx).stacks().push(Stack::itemWidth);
    ImGui::PushItemWidth(static_cast<float>(width));
}

void popItemWidth(ImGui_Context* ctx) {
    checkedPop(ctx, Stack::itemWidth, 1, [](GuiContext&) { ImGui::PopItemWidth(); });
}

void pushStyleColor(ImGui_Context* ctx, int idx, int rgba) {
    GuiContext& context = use(ctx);
    const auto index = gui::colourIndex(idx);
    if (!index) throw GuiError("invalid color index");
    context.stacks().push(Stack::colour);
    ImGui::PushStyleColor(*index, gui::colourToImGui(rgba));
}

void popStyleColor(ImGui_Context* ctx, int* count) {
    const int n = orDefault(count, 1);
    checkedPop(ctx, Stack::colour, n, [n](GuiContext&) { ImGui::PopStyleColor(n); });
}

void pushStyleVar(ImGui_Context* ctx, int idx, double val1, double* val2) {
    GuiContext& context = use(ctx);
    const auto var = gui::styleVar(idx);
    if (!var) throw GuiError("invalid style variable index");
    if (var->twoValues && !val2) throw GuiError("this variable requires two values (x, y)");
    if (!var->twoValues && val2) throw GuiError("this variable takes a single value");
    context.stacks().push(Stack::styleVar);
    if (var->twoValues) {
        ImGui::PushStyleVar(var->index, ImVec2(static_cast<float>(val1), static_cast<float>(*val2)));
    } else {
        ImGui::PushStyleVar(var->index, static_cast<float>(val1));
    }
}

void popStyleVar(ImGui_Context* ctx, int* count) {
    const int n = orDefault(count, 1);
    checkedPop(ctx, Stack::styleVar, n, [n](GuiContext&) { ImGui::PopStyleVar(n); });
}

// ---- widgets

void text(ImGui_Context* ctx, const char* text) {
    GuiContext& context = use(ctx);
    const char* t = text ? text : "";
    ImGui::TextUnformatted(t);
    record(context, "text", t, "");
}

void textWrapped(ImGui_Context* ctx, const char* text) {
    GuiContext& context = use(ctx);
    const char* t = text ? text : "";
    ImGui::TextWrapped("%s", t);
    record(context, "text", t, "");
}

bool button(ImGui_Context* ctx, const char* label, double* width, double* height) {
    GuiContext& context = use(ctx);
    required(label, "label");
    const ImVec2 size(static_cast<float>(orDefault(width, 0.0)), static_cast<float>(orDefault(height, 0.0)));
    const bool clicked = ImGui::Button(label, size);
    record(context, "button", label, "");
    return clicked;
}

bool smallButton(ImGui_Context* ctx, const char* label) {
    GuiContext& context = use(ctx);
    required(label, "label");
    const bool clicked = ImGui::SmallButton(label);
    record(context, "small-button", label, "");
    return clicked;
}

bool radioButton(ImGui_Context* ctx, const char* label, bool active) {
    GuiContext& context = use(ctx);
    required(label, "label");
    const bool clicked = ImGui::RadioButton(label, active);
    record(context, "radio", label, active ? "true" : "false");
    return clicked;
}

bool checkbox(ImGui_Context* ctx, const char* label, bool* value) {
    GuiContext& context = use(ctx);
    required(label, "label");
    if (!value) throw GuiError("expected a valid bool*");
    const bool toggled = ImGui::Checkbox(label, value);
    record(context, "checkbox", label, *value ? "true" : "false");
    return toggled;
}

bool inputInt(ImGui_Context* ctx, const char* label, int* value, int* step, int* stepFast, int* flags) {
    GuiContext& context = use(ctx);
    required(label, "label");
    if (!value) throw GuiError("expected a valid int*");
    const int f = translatedOrFail(gui::inputTextFlags(orDefault(flags, 0)), "input text flags");
    const int s = orDefault(step, 1);
    const float width = ImGui::CalcItemWidth();
    int edited = *value;
    const bool changed = ImGui::InputInt(label, &edited, s, orDefault(stepFast, 100), f);
    if (changed) *value = edited;
    // With its step buttons, the number field is what is left of the width beside them.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float field = s > 0 ? width - (ImGui::GetFrameHeight() + style.ItemInnerSpacing.x) * 2 : width;
    record(context, "input-int", label, std::to_string(*value), std::max(1.0f, field));
    return changed;
}

// The buffer is written only when the field reports a change, as ReaImGui copies its own back; a
// text longer than the buffer is cut to it.
bool inputText(ImGui_Context* ctx, const char* label, char* buffer, int size, int* flags,
               ImGui_Function* callback) {
    GuiContext& context = use(ctx);
    required(label, "label");
    if (!buffer || size <= 0) throw GuiError("a buffer is required");
    if (callback) throw GuiError("the stand-in runs no callbacks");
    const int f = translatedOrFail(gui::inputTextFlags(orDefault(flags, 0)), "input text flags");
    const float width = ImGui::CalcItemWidth();
    std::vector<char> edited(buffer, buffer + size);
    edited.back() = '\0';
    const bool changed = ImGui::InputText(label, edited.data(), edited.size(), f);
    if (changed) std::memcpy(buffer, edited.data(), std::strlen(edited.data()) + 1);
    record(context, "input-text", label, std::string(buffer, strnlen(buffer, static_cast<size_t>(size))),
           width);
    return changed;
}

void setTooltip(ImGui_Context* ctx, const char* text) {
    GuiContext& context = use(ctx);
    const char* t = text ? text : "";
    ImGui::SetTooltip("%s", t);
    context.addTooltip(t);
}

// ---- input

bool isItemHovered(ImGui_Context* ctx, int* flags) {
    use(ctx);
    return ImGui::IsItemHovered(translatedOrFail(gui::hoveredFlags(orDefault(flags, 0)), "hovered flags"));
}

bool isKeyPressed(ImGui_Context* ctx, int key, bool* repeat) {
    use(ctx);
    const auto slot = gui::keySlot(key);
    if (!slot) throw GuiError("invalid key");
    return ImGui::IsKeyPressed(*slot, repeat ? *repeat : true);
}

bool isMouseDoubleClicked(ImGui_Context* ctx, int mouseButton) {
    use(ctx);
    if (mouseButton < 0 || mouseButton >= ImGuiMouseButton_COUNT) throw GuiError("invalid mouse button");
    return ImGui::IsMouseDoubleClicked(mouseButton);
}

// ---- enumeration constants, as ReaImGui 0.10 numbers them

template <int Value>
int constant() {
    standIn().clearError();
    return Value;
}

void* getApi(const char* version, const char* name) {
    static const FunctionTable functions = [] {
        using namespace ob::host::imgui_sig;
        FunctionTable table;
#define OB_SERVE(Tag, impl) table.provide<Tag, &Guarded<Tag, &impl>::call>()
        OB_SERVE(CreateContext, createContext);
        OB_SERVE(CreateFont, createFont);
        OB_SERVE(Attach, attach);
        OB_SERVE(ValidatePtr, validatePtr);
        OB_SERVE(SetNextWindowSize, setNextWindowSize);
        OB_SERVE(SetNextWindowFocus, setNextWindowFocus);
        OB_SERVE(Begin, begin);
        OB_SERVE(End, end);
        OB_SERVE(BeginChild, beginChild);
        OB_SERVE(EndChild, endChild);
        OB_SERVE(BeginGroup, beginGroup);
        OB_SERVE(EndGroup, endGroup);
        OB_SERVE(BeginDisabled, beginDisabled);
        OB_SERVE(EndDisabled, endDisabled);
        OB_SERVE(SameLine, sameLine);
        OB_SERVE(Separator, separator);
        OB_SERVE(Spacing, spacing);
        OB_SERVE(Dummy, dummy);
        OB_SERVE(SetCursorPosX, setCursorPosX);
        OB_SERVE(GetContentRegionAvail, getContentRegionAvail);
        OB_SERVE(PushFont, pushFont);
        OB_SERVE(PopFont, popFont);
        OB_SERVE(PushID, pushID);
        OB_SERVE(PopID, popID);
        OB_SERVE(PushItemFlag, pushItemFlag);
        OB_SERVE(PopItemFlag, popItemFlag);
        OB_SERVE(PushItemWidth, pushItemWidth);
        OB_SERVE(PopItemWidth, popItemWidth);
        OB_SERVE(PushStyleColor, pushStyleColor);
        OB_SERVE(PopStyleColor, popStyleColor);
        OB_SERVE(PushStyleVar, pushStyleVar);
        OB_SERVE(PopStyleVar, popStyleVar);
        OB_SERVE(Text, text);
        OB_SERVE(TextWrapped, textWrapped);
        OB_SERVE(Button, button);
        OB_SERVE(SmallButton, smallButton);
        OB_SERVE(RadioButton, radioButton);
        OB_SERVE(Checkbox, checkbox);
        OB_SERVE(InputInt, inputInt);
        OB_SERVE(InputText, inputText);
        OB_SERVE(SetTooltip, setTooltip);
        OB_SERVE(IsItemHovered, isItemHovered);
        OB_SERVE(IsKeyPressed, isKeyPressed);
        OB_SERVE(IsMouseDoubleClicked, isMouseDoubleClicked);
#undef OB_SERVE
        table.provide<Cond_Appearing, &constant<8>>();
        table.provide<Cond_FirstUseEver, &constant<4>>();
        table.provide<Col_Text, &constant<0>>();
        table.provide<Col_Border, &constant<5>>();
        table.provide<Col_FrameBg, &constant<7>>();
        table.provide<Col_Button, &constant<21>>();
        table.provide<Col_ButtonHovered, &constant<22>>();
        table.provide<StyleVar_FramePadding, &constant<11>>();
        table.provide<ItemFlags_NoNav, &constant<2>>();
        table.provide<WindowFlags_NoCollapse, &constant<32>>();
        table.provide<Key_0, &constant<gui::kKey0 + 0>>();
        table.provide<Key_1, &constant<gui::kKey0 + 1>>();
        table.provide<Key_2, &constant<gui::kKey0 + 2>>();
        table.provide<Key_3, &constant<gui::kKey0 + 3>>();
        table.provide<Key_4, &constant<gui::kKey0 + 4>>();
        table.provide<Key_5, &constant<gui::kKey0 + 5>>();
        table.provide<Key_6, &constant<gui::kKey0 + 6>>();
        table.provide<Key_7, &constant<gui::kKey0 + 7>>();
        table.provide<Key_8, &constant<gui::kKey0 + 8>>();
        table.provide<Key_9, &constant<gui::kKey0 + 9>>();
        table.provide<Key_Keypad0, &constant<gui::kKeyKeypad0 + 0>>();
        table.provide<Key_Keypad1, &constant<gui::kKeyKeypad0 + 1>>();
        table.provide<Key_Keypad2, &constant<gui::kKeyKeypad0 + 2>>();
        table.provide<Key_Keypad3, &constant<gui::kKeyKeypad0 + 3>>();
        table.provide<Key_Keypad4, &constant<gui::kKeyKeypad0 + 4>>();
        table.provide<Key_Keypad5, &constant<gui::kKeyKeypad0 + 5>>();
        table.provide<Key_Keypad6, &constant<gui::kKeyKeypad0 + 6>>();
        table.provide<Key_Keypad7, &constant<gui::kKeyKeypad0 + 7>>();
        table.provide<Key_Keypad8, &constant<gui::kKeyKeypad0 + 8>>();
        table.provide<Key_Keypad9, &constant<gui::kKeyKeypad0 + 9>>();
        table.provide<Key_Enter, &constant<gui::kKeyEnter>>();
        table.provide<Key_KeypadEnter, &constant<gui::kKeyKeypadEnter>>();
        table.provide<Key_Escape, &constant<gui::kKeyEscape>>();
        table.provide<Key_Tab, &constant<gui::kKeyTab>>();
        table.provide<Key_LeftArrow, &constant<gui::kKeyLeftArrow>>();
        table.provide<Key_RightArrow, &constant<gui::kKeyRightArrow>>();
        table.provide<Key_Backspace, &constant<gui::kKeyBackspace>>();
        return table;
    }();
    standIn().clearError();
    const std::string wanted = version ? version : "";
    const bool refused = name && Host::current().options().guiRefuses == name;
    void* found = name && !refused ? functions.find(name) : nullptr;
    if (!found || wanted != "0.10") {
        standIn().fail("ImGui__getapi: function '" + std::string(name ? name : "") +
                       "' not found or missing shim for v" + wanted);
        return nullptr;
    }
    return found;
}

const char* getErr() {
    return standIn().error();
}

}  // namespace

void provideGuiApi(FunctionTable& table) {
    table.add("ImGui__getapi", asAddress(&getApi));
    table.add("ImGui__geterr", asAddress(&getErr));
}

}  // namespace sim
