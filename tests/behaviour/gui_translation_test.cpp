// The numbers of the GUI extension's API at version 0.10 as Dear ImGui 1.86 takes them.
#include "gui/gui_translation.h"

#include <gtest/gtest.h>
#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

namespace owltest {
namespace {

using namespace sim::gui;

TEST(GuiTranslationTest, NamedKeysHaveSlotsOfTheirOwnAndTheCharactersTheyType) {
    const struct {
        const char* name;
        int key;
        char32_t typed;
    } cases[] = {
        {"Tab", 512, 0},      {"LeftArrow", 513, 0},  {"RightArrow", 514, 0}, {"Backspace", 523, 0},
        {"Enter", 525, 0},    {"Escape", 526, 0},     {"0", 536, U'0'},       {"9", 545, U'9'},
        {"A", 546, U'a'},     {"Keypad0", 612, U'0'}, {"Keypad9", 621, U'9'}, {"KeypadEnter", 627, 0},
        {"Space", 524, U' '},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keyNamed(c.name), c.key);
        EXPECT_EQ(keySlot(c.key), c.key - 512);
        EXPECT_EQ(keyCharacter(c.key), c.typed);
    }
    for (int notAKey : {0, 65, 511, 535, 700}) EXPECT_FALSE(keySlot(notAKey)) << notAKey;
    EXPECT_FALSE(keyNamed("Key_Enter"));
    EXPECT_FALSE(keyNamed("enter"));
    // Dear ImGui's own keys read the same slots.
    int keyMap[ImGuiKey_COUNT] = {};
    mapKeys(keyMap);
    EXPECT_EQ(keyMap[ImGuiKey_Enter], 525 - 512);
    EXPECT_EQ(keyMap[ImGuiKey_KeyPadEnter], 627 - 512);
    EXPECT_EQ(keyMap[ImGuiKey_Backspace], 523 - 512);
    EXPECT_EQ(keyMap[ImGuiKey_End], 520 - 512);
    EXPECT_EQ(keyMap[ImGuiKey_Z], 571 - 512);
}

TEST(GuiTranslationTest, ColoursTurnFromRgbaIntoAbgrForEveryBitPattern) {
    const struct {
        unsigned rgba;
        unsigned abgr;
    } cases[] = {
        {0x2288ffffu, 0xffff8822u}, {0x22ff44ffu, 0xff44ff22u}, {0xFFAAAAFFu, 0xFFAAAAFFu},
        {0x00000000u, 0x00000000u}, {0x11223344u, 0x44332211u}, {0xFF000080u, 0x800000FFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rgba);
        // A colour above INT_MAX arrives as the negative int with the same bits.
        const int given = static_cast<int>(c.rgba);
        EXPECT_EQ(colourToImGui(given), c.abgr);
        EXPECT_EQ(colourFromImGui(c.abgr), given);
    }
}

TEST(GuiTranslationTest, FlagsTranslateBitByBitAndNameWhatHasNoCounterpart) {
    const struct {
        const char* what;
        Translated (*translate)(int);
        int given;
        int value;
        int unsupported;
    } cases[] = {
        {"item NoNav", &itemFlags, 2, ImGuiItemFlags_NoNav, 0},
        {"item NoTabStop", &itemFlags, 1, ImGuiItemFlags_NoTabStop, 0},
        {"item ButtonRepeat", &itemFlags, 8, ImGuiItemFlags_ButtonRepeat, 0},
        {"item NoNavDefaultFocus", &itemFlags, 4, ImGuiItemFlags_NoNavDefaultFocus, 0},
        {"item AutoClosePopups", &itemFlags, 16, 0, 16},
        {"window NoCollapse", &windowFlags, 32, ImGuiWindowFlags_NoCollapse, 0},
        {"window NoNavInputs", &windowFlags, 1 << 16, ImGuiWindowFlags_NoNavInputs, 0},
        {"window NoNavFocus and NoTitleBar", &windowFlags, (1 << 17) | 1,
         ImGuiWindowFlags_NoNavFocus | ImGuiWindowFlags_NoTitleBar, 0},
        {"window NoDocking", &windowFlags, 1 << 19, 0, 1 << 19},
        {"input EnterReturnsTrue", &inputTextFlags, 1 << 6, ImGuiInputTextFlags_EnterReturnsTrue, 0},
        {"input ReadOnly", &inputTextFlags, 1 << 9, ImGuiInputTextFlags_ReadOnly, 0},
        {"input CharsUppercase", &inputTextFlags, 1 << 3, ImGuiInputTextFlags_CharsUppercase, 0},
        {"input a callback", &inputTextFlags, 1 << 18, 0, 1 << 18},
        {"hovered AllowWhenDisabled", &hoveredFlags, 1 << 10, ImGuiHoveredFlags_AllowWhenDisabled, 0},
        {"hovered DelayNone", &hoveredFlags, 1 << 14, 0, 0},
        {"hovered ForTooltip", &hoveredFlags, 1 << 12, 0, 1 << 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Translated t = c.translate(c.given);
        EXPECT_EQ(t.value, c.value);
        EXPECT_EQ(t.unsupported, c.unsupported);
    }
}

TEST(GuiTranslationTest, ChildFlagsBecomeTheBorderFlagAndWindowFlags) {
    EXPECT_FALSE(childFlags(0).border);
    EXPECT_TRUE(childFlags(1).border);
    EXPECT_EQ(childFlags(1).windowFlags, 0);
    EXPECT_EQ(childFlags(2).windowFlags, ImGuiWindowFlags_AlwaysUseWindowPadding);
    EXPECT_FALSE(childFlags(2).border);
    EXPECT_EQ(childFlags(1 | 8).unsupported, 8);
}

TEST(GuiTranslationTest, StyleIndexesServedAreTheSameAndKnowTheirValueCount) {
    EXPECT_EQ(colourIndex(21), ImGuiCol_Button);
    EXPECT_EQ(colourIndex(7), ImGuiCol_FrameBg);
    EXPECT_FALSE(colourIndex(33));
    EXPECT_FALSE(colourIndex(-1));
    ASSERT_TRUE(styleVar(11));
    EXPECT_EQ(styleVar(11)->index, ImGuiStyleVar_FramePadding);
    EXPECT_TRUE(styleVar(11)->twoValues);
    EXPECT_FALSE(styleVar(0)->twoValues);
    EXPECT_TRUE(styleVar(14)->twoValues);
    EXPECT_FALSE(styleVar(18));
    EXPECT_EQ(condition(8), ImGuiCond_Appearing);
    EXPECT_FALSE(condition(3));
}

}  // namespace
}  // namespace owltest
