// The menu record and constants of the host's Win32-style menu layer. Under SWELL (Linux, macOS)
// the record and constants are SWELL's own; Windows uses user32's, whose MIIM_* values differ.
#pragma once

#include "host/reaper_types.h"

#ifndef _WIN32
struct MENUITEMINFO {
    unsigned int cbSize;
    unsigned int fMask;
    unsigned int fType;
    unsigned int fState;
    unsigned int wID;
    HMENU hSubMenu;
    HICON hbmpChecked;
    HICON hbmpUnchecked;
    DWORD_PTR dwItemData;
    char* dwTypeData;
    int cch;
    HBITMAP hbmpItem;
};

#if UINTPTR_MAX == 0xFFFFFFFFFFFFFFFFu
static_assert(offsetof(MENUITEMINFO, cbSize) == 0);
static_assert(offsetof(MENUITEMINFO, fMask) == 4);
static_assert(offsetof(MENUITEMINFO, fType) == 8);
static_assert(offsetof(MENUITEMINFO, fState) == 12);
static_assert(offsetof(MENUITEMINFO, wID) == 16);
static_assert(offsetof(MENUITEMINFO, hSubMenu) == 24);
static_assert(offsetof(MENUITEMINFO, hbmpChecked) == 32);
static_assert(offsetof(MENUITEMINFO, hbmpUnchecked) == 40);
static_assert(offsetof(MENUITEMINFO, dwItemData) == 48);
static_assert(offsetof(MENUITEMINFO, dwTypeData) == 56);
static_assert(offsetof(MENUITEMINFO, cch) == 64);
static_assert(offsetof(MENUITEMINFO, hbmpItem) == 72);
static_assert(sizeof(MENUITEMINFO) == 80);
#endif

namespace swell {
using MenuItem = MENUITEMINFO;
constexpr int DLL_PROCESS_DETACH = 0;
constexpr int DLL_PROCESS_ATTACH = 1;
constexpr std::uintptr_t API_VERSION = 0x100;
}  // namespace swell

// SWELL's own values for the menu record's masks and types.
namespace menu_item {
constexpr unsigned int mask_id = 1;
constexpr unsigned int mask_state = 2;
constexpr unsigned int mask_type = 4;
constexpr unsigned int mask_submenu = 8;
constexpr unsigned int type_string = 0;
constexpr unsigned int type_separator = 0x800;
}  // namespace menu_item
#else
namespace swell {
// The extension fills the narrow record with UTF-8 labels; insertMenuItem hands user32 the wide
// form, so a label outside the ANSI code page shows as written.
using MenuItem = MENUITEMINFOA;
}  // namespace swell

// user32's values, which differ from SWELL's for the masks. Named apart from windows.h's macros.
namespace menu_item {
constexpr unsigned int mask_id = MIIM_ID;
constexpr unsigned int mask_state = MIIM_STATE;
constexpr unsigned int mask_type = MIIM_TYPE;
constexpr unsigned int mask_submenu = MIIM_SUBMENU;
constexpr unsigned int type_string = MFT_STRING;
constexpr unsigned int type_separator = MFT_SEPARATOR;
static_assert(mask_state == 0x1 && mask_id == 0x2 && mask_submenu == 0x4 && mask_type == 0x10);
static_assert(type_string == 0 && type_separator == 0x800);
}  // namespace menu_item

#if UINTPTR_MAX == 0xFFFFFFFFFFFFFFFFu
static_assert(offsetof(MENUITEMINFOA, cbSize) == 0);
static_assert(offsetof(MENUITEMINFOA, fMask) == 4);
static_assert(offsetof(MENUITEMINFOA, wID) == 16);
static_assert(offsetof(MENUITEMINFOA, hSubMenu) == 24);
static_assert(offsetof(MENUITEMINFOA, dwTypeData) == 56);
static_assert(offsetof(MENUITEMINFOA, cch) == 64);
static_assert(sizeof(MENUITEMINFOA) == 80 && sizeof(MENUITEMINFOW) == 80);
#endif
#endif
