#include "gui/gui_translation.h"

#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

#include <map>
#include <utility>

namespace sim::gui {

namespace {

using BitMap = std::initializer_list<std::pair<int, int>>;  // a 0.10 bit, its 1.86 bits

Translated translate(int flags, BitMap bits) {
    Translated out;
    out.unsupported = flags;
    for (const auto& [from, to] : bits) {
        if (flags & from) {
            out.value |= to;
            out.unsupported &= ~from;
        }
    }
    return out;
}

const std::map<std::string, int>& keyNames() {
    static const std::map<std::string, int> names = [] {
        std::map<std::string, int> n = {{"Tab", kKeyTab},
                                        {"LeftArrow", kKeyLeftArrow},
                                        {"RightArrow", kKeyRightArrow},
                                        {"UpArrow", kKeyUpArrow},
                                        {"DownArrow", kKeyDownArrow},
                                        {"PageUp", kKeyPageUp},
                                        {"PageDown", kKeyPageDown},
                                        {"Home", kKeyHome},
                                        {"End", kKeyEnd},
                                        {"Insert", kKeyInsert},
                                        {"Delete", kKeyDelete},
                                        {"Backspace", kKeyBackspace},
                                        {"Space", kKeySpace},
                                        {"Enter", kKeyEnter},
                                        {"Escape", kKeyEscape},
                                        {"KeypadEnter", kKeyKeypadEnter}};
        for (int i = 0; i < 10; ++i) {
            n[std::to_string(i)] = kKey0 + i;
            n["Keypad" + std::to_string(i)] = kKeyKeypad0 + i;
        }
        for (int i = 0; i < 26; ++i) n[std::string(1, static_cast<char>('A' + i))] = kKeyA + i;
        for (int i = 0; i < 12; ++i) n["F" + std::to_string(i + 1)] = kKeyF1 + i;
        return n;
    }();
    return names;
}

}  // namespace

std::optional<int> keySlot(int key) {
    for (const auto& [name, value] : keyNames()) {
        if (value == key) return key - kNamedKeyBegin;
    }
    return std::nullopt;
}

std::optional<int> keyNamed(const std::string& name) {
    auto found = keyNames().find(name);
    if (found == keyNames().end()) return std::nullopt;
    return found->second;
}

char32_t keyCharacter(int key) {
    if (key >= kKey0 && key < kKey0 + 10) return U'0' + static_cast<char32_t>(key - kKey0);
    if (key >= kKeyKeypad0 && key < kKeyKeypad0 + 10) return U'0' + static_cast<char32_t>(key - kKeyKeypad0);
    if (key >= kKeyA && key < kKeyA + 26) return U'a' + static_cast<char32_t>(key - kKeyA);
    if (key == kKeySpace) return U' ';
    return 0;
}

void mapKeys(int (&keyMap)[22]) {
    static_assert(ImGuiKey_COUNT == 22);
    const std::pair<int, int> keys[] = {{ImGuiKey_Tab, kKeyTab},
                                        {ImGuiKey_LeftArrow, kKeyLeftArrow},
                                        {ImGuiKey_RightArrow, kKeyRightArrow},
                                        {ImGuiKey_UpArrow, kKeyUpArrow},
                                        {ImGuiKey_DownArrow, kKeyDownArrow},
                                        {ImGuiKey_PageUp, kKeyPageUp},
                                        {ImGuiKey_PageDown, kKeyPageDown},
                                        {ImGuiKey_Home, kKeyHome},
                                        {ImGuiKey_End, kKeyEnd},
                                        {ImGuiKey_Insert, kKeyInsert},
                                        {ImGuiKey_Delete, kKeyDelete},
                                        {ImGuiKey_Backspace, kKeyBackspace},
                                        {ImGuiKey_Space, kKeySpace},
                                        {ImGuiKey_Enter, kKeyEnter},
                                        {ImGuiKey_Escape, kKeyEscape},
                                        {ImGuiKey_KeyPadEnter, kKeyKeypadEnter},
                                        {ImGuiKey_A, kKeyA},
                                        {ImGuiKey_C, kKeyA + 2},
                                        {ImGuiKey_V, kKeyA + 21},
                                        {ImGuiKey_X, kKeyA + 23},
                                        {ImGuiKey_Y, kKeyA + 24},
                                        {ImGuiKey_Z, kKeyA + 25}};
    for (const auto& [imguiKey, named] : keys) keyMap[imguiKey] = named - kNamedKeyBegin;
}

std::uint32_t colourToImGui(int rgba) {
    const auto c = static_cast<std::uint32_t>(rgba);
    const std::uint32_t r = c >> 24, g = (c >> 16) & 0xff, b = (c >> 8) & 0xff, a = c & 0xff;
    return (a << 24) | (b << 16) | (g << 8) | r;
}

int colourFromImGui(std::uint32_t abgr) {
    const std::uint32_t r = abgr & 0xff, g = (abgr >> 8) & 0xff, b = (abgr >> 16) & 0xff, a = abgr >> 24;
    return static_cast<int>((r << 24) | (g << 16) | (b << 8) | a);
}

Translated itemFlags(int flags) {
    return translate(flags, {{1, ImGuiItemFlags_NoTabStop},
                             {2, ImGuiItemFlags_NoNav},
                             {4, ImGuiItemFlags_NoNavDefaultFocus},
                             {8, ImGuiItemFlags_ButtonRepeat}});
}

Translated windowFlags(int flags) {
    // Up to AlwaysHorizontalScrollbar the bits agree; 1.86 has AlwaysUseWindowPadding at 1 << 16 and
    // its navigation bits two places higher.
    Translated out = translate(flags, {{1 << 16, ImGuiWindowFlags_NoNavInputs},
                                       {1 << 17, ImGuiWindowFlags_NoNavFocus},
                                       {1 << 18, ImGuiWindowFlags_UnsavedDocument}});
    out.value |= out.unsupported & 0xffff;
    out.unsupported &= ~0xffff;
    return out;
}

Translated inputTextFlags(int flags) {
    return translate(flags, {{1 << 0, ImGuiInputTextFlags_CharsDecimal},
                             {1 << 1, ImGuiInputTextFlags_CharsHexadecimal},
                             {1 << 2, ImGuiInputTextFlags_CharsScientific},
                             {1 << 3, ImGuiInputTextFlags_CharsUppercase},
                             {1 << 4, ImGuiInputTextFlags_CharsNoBlank},
                             {1 << 5, ImGuiInputTextFlags_AllowTabInput},
                             {1 << 6, ImGuiInputTextFlags_EnterReturnsTrue},
                             {1 << 8, ImGuiInputTextFlags_CtrlEnterForNewLine},
                             {1 << 9, ImGuiInputTextFlags_ReadOnly},
                             {1 << 10, ImGuiInputTextFlags_Password},
                             {1 << 11, ImGuiInputTextFlags_AlwaysOverwrite},
                             {1 << 12, ImGuiInputTextFlags_AutoSelectAll},
                             {1 << 15, ImGuiInputTextFlags_NoHorizontalScroll},
                             {1 << 16, ImGuiInputTextFlags_NoUndoRedo}});
}

Translated hoveredFlags(int flags) {
    // 1.86 has no hover delays: DelayNone (1 << 14) is its only behaviour.
    return translate(flags, {{1 << 0, ImGuiHoveredFlags_ChildWindows},
                             {1 << 1, ImGuiHoveredFlags_RootWindow},
                             {1 << 2, ImGuiHoveredFlags_AnyWindow},
                             {1 << 3, ImGuiHoveredFlags_NoPopupHierarchy},
                             {1 << 5, ImGuiHoveredFlags_AllowWhenBlockedByPopup},
                             {1 << 7, ImGuiHoveredFlags_AllowWhenBlockedByActiveItem},
                             {1 << 8, ImGuiHoveredFlags_AllowWhenOverlapped},
                             {1 << 9, ImGuiHoveredFlags_AllowWhenOverlapped},
                             {1 << 10, ImGuiHoveredFlags_AllowWhenDisabled},
                             {1 << 14, 0}});
}

ChildFlags childFlags(int flags) {
    const Translated t = translate(flags, {{1 << 0, 0}, {1 << 1, ImGuiWindowFlags_AlwaysUseWindowPadding}});
    return {(flags & 1) != 0, t.value, t.unsupported};
}

std::optional<int> colourIndex(int index) {
    // The same up to ResizeGripActive; 1.92 inserts new colours after it.
    if (index < 0 || index > ImGuiCol_ResizeGripActive) return std::nullopt;
    return index;
}

std::optional<StyleVar> styleVar(int index) {
    // The same up to CellPadding.
    if (index < 0 || index > ImGuiStyleVar_CellPadding) return std::nullopt;
    const bool two = index == ImGuiStyleVar_WindowPadding || index == ImGuiStyleVar_WindowMinSize ||
                     index == ImGuiStyleVar_WindowTitleAlign || index == ImGuiStyleVar_FramePadding ||
                     index == ImGuiStyleVar_ItemSpacing || index == ImGuiStyleVar_ItemInnerSpacing ||
                     index == ImGuiStyleVar_CellPadding;
    return StyleVar{index, two};
}

std::optional<int> condition(int cond) {
    if (cond == ImGuiCond_None || cond == ImGuiCond_Always || cond == ImGuiCond_Once ||
        cond == ImGuiCond_FirstUseEver || cond == ImGuiCond_Appearing)
        return cond;
    return std::nullopt;
}

}  // namespace sim::gui
