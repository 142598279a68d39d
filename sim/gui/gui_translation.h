// Where the GUI extension's API at version 0.10 and the Dear ImGui 1.86 behind the stand-in number
// things differently: named keys, flags, colours, and the enumerations the windows read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sim::gui {

// ReaImGui 0.10 named keys (Dear ImGui 1.92's numbering, from 512). 1.86 has no named keys: it reads
// io.KeysDown[] slots, so each named key gets the slot `key - 512`.
inline constexpr int kNamedKeyBegin = 512;
inline constexpr int kKeyTab = 512, kKeyLeftArrow = 513, kKeyRightArrow = 514, kKeyUpArrow = 515,
                     kKeyDownArrow = 516, kKeyPageUp = 517, kKeyPageDown = 518, kKeyHome = 519, kKeyEnd = 520,
                     kKeyInsert = 521, kKeyDelete = 522, kKeyBackspace = 523, kKeySpace = 524,
                     kKeyEnter = 525, kKeyEscape = 526, kKey0 = 536, kKeyA = 546, kKeyF1 = 572,
                     kKeyKeypad0 = 612, kKeyKeypadEnter = 627;

// The io.KeysDown[] slot of a named key; nullopt for a number that is no key the stand-in knows.
std::optional<int> keySlot(int key);
// The named key of a ReaImGui key name without "Key_" ("Enter", "Keypad7", "A"); nullopt if none.
std::optional<int> keyNamed(const std::string& name);
// The character a key types, 0 for a key that types none (arrows, Enter, Escape, ...).
char32_t keyCharacter(int key);
// io.KeyMap[]: the slot of each key Dear ImGui 1.86 itself reads (navigation, text editing).
void mapKeys(int (&keyMap)[22]);

// A ReaImGui colour, 0xRRGGBBAA in an int (any 32-bit pattern), as Dear ImGui's packed 0xAABBGGRR.
std::uint32_t colourToImGui(int rgba);
// The other way, for showing a colour Dear ImGui holds.
int colourFromImGui(std::uint32_t abgr);

// Flags of one kind translated bit by bit; the bits with no counterpart are left in `unsupported`.
struct Translated {
    int value = 0;
    int unsupported = 0;
};
Translated itemFlags(int flags);       // ItemFlags_*: NoNav 2 becomes 1.86's internal 8
Translated windowFlags(int flags);     // WindowFlags_*
Translated inputTextFlags(int flags);  // InputTextFlags_*
Translated hoveredFlags(int flags);    // HoveredFlags_*
// ChildFlags_*: 1.86 takes a border flag and window flags instead.
struct ChildFlags {
    bool border = false;
    int windowFlags = 0;  // 1.86 window flags the child flags stand for
    int unsupported = 0;
};
ChildFlags childFlags(int flags);

// Style colours and variables: 1.92's index as 1.86's, nullopt for one the stand-in does not serve.
std::optional<int> colourIndex(int index);
struct StyleVar {
    int index;
    bool twoValues;  // x and y
};
std::optional<StyleVar> styleVar(int index);
// A condition (Cond_*), same values in both; nullopt for another number.
std::optional<int> condition(int cond);

}  // namespace sim::gui
