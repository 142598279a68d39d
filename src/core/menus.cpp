#include "core/menus.h"

#include <cstring>

#include "core/option_state.h"
#include "host/reaper_api.h"
#include "host/swell_api.h"
#include "host/timer.h"

namespace {

constexpr const char* kMenuId = "ZAV";
constexpr const char* kMenuName = "Owlbridge";
constexpr const char* kPlacementOption = "_OB_OPTIONSMENU";

void append(HMENU menu, swell::MenuItem& item) {
    item.cbSize = sizeof item;
    swell::insertMenuItem(menu, GetMenuItemCount(menu), &item);
}

struct Entry {
    const char* label;  // null for a separator
    const char* command;
};

constexpr Entry kOptions[] = {
    {"Hover Mode", "_OB_HOVERMODE"},
    {nullptr, nullptr},
    {"Move Cursor (TAB) to TRANSIENTS Instead of Items", "_OB_TAB2TRANSIENT"},
    {"Move Cursor (TAB) Includes FADES when moving Cursor to items", "_OB_TAB2FADE"},
    {"Move Cursor and Select (SHIFT TAB) does NOT move cursor", "_OB_SHIFTTABMOVESCURSOR"},
    {nullptr, nullptr},
    {"Link Track and Edit Selection (Razor Edits)", "_OB_LINKTRACKEDIT"},
    {"Link Edit Selection (Razor Edits) to Folders", "_OB_LINKRAZOR2FOLDER"},
    {"Link Item Selection to Razor Edit", "_OB_LINKRAZORITEMS"},
    {"Link Edit Cursor to Start of Edit Selection (Razor Edits)", "_OB_LINKCURSORTOSELECTION"},
    {"Link Time Selection to Razor or Item Selection", "_OB_LINKRAZOR2TIMESEL"},
    {"Link Play Cursor and Edit Cursor", "_OB_LINKPLAYEDIT"},
    {"Link Edit Cursor and Mouse Cursor", "_OB_LINKEDITANDMOUSE"},
    {nullptr, nullptr},
    {"Auto Display FX Parameter Envelopes", "_ZAV_AUTOSHOWLASTTOUCHED"},
    {"Hide current visible envelopes when selecting new envelope", "_ZAV_HIDEOTHERENVELOPESOPTION"},
    {nullptr, nullptr},
    {"Smart Fade Adjusts Existing Fades to Default Fades", "_OB_SMARTFADEADJUST"},
    {"Center Default Crossfades on Edit", "_OB_SMARTFADEPRESPLICE"},
    {"Smart Adjust Item Length (Trim) with SmartFade", "_OB_SMARTFADETRIM"},
    {nullptr, nullptr},
    {"Set Item Volume Nudge Amount", "_OB_SETVOLNUDGE"},
    {"Use Envelope Values at Edit cursor for Punch/Glide", "_ZAV_PUNCHGLIDEFROMCURSOR"},
    {nullptr, nullptr},
    {"Owlbridge Options as Top Level Menu Menu (restart required)", "_OB_OPTIONSMENU"},
};

}  // namespace

void addAction(HMENU menu, const char* label, const char* commandIdString) {
    swell::MenuItem item{};
    item.fMask = menu_item::mask_type | menu_item::mask_id;
    item.fType = menu_item::type_string;
    item.dwTypeData = const_cast<char*>(label);
    item.wID = static_cast<unsigned int>(NamedCommandLookup(commandIdString));
    append(menu, item);
}

void addSeparator(HMENU menu) {
    swell::MenuItem item{};
    item.fMask = menu_item::mask_type;
    item.fType = menu_item::type_separator;
    append(menu, item);
}

HMENU addMenu(HMENU menu, const char* label) {
    swell::MenuItem item{};
    item.fMask = menu_item::mask_type | menu_item::mask_submenu;
    item.fType = menu_item::type_string;
    item.dwTypeData = const_cast<char*>(label);
    item.hSubMenu = CreatePopupMenu();
    append(menu, item);
    return item.hSubMenu;
}

void ZAVOptionsMenu(HMENU menu) {
    for (const Entry& entry : kOptions) {
        if (entry.label) {
            addAction(menu, entry.label, entry.command);
        } else {
            addSeparator(menu);
        }
    }
}

void ZAVMenuHook(const char* menuIdString, void* menu, int flag) {
    if (flag != 0 || !menu || !menuIdString) return;
    HMENU hmenu = static_cast<HMENU>(menu);
    if (OptionIsOn(kPlacementOption)) {
        if (std::strcmp(menuIdString, kMenuId) == 0) ZAVOptionsMenu(hmenu);
    } else if (std::strcmp(menuIdString, "Main extensions") == 0) {
        ZAVOptionsMenu(addMenu(hmenu, kMenuName));
    }
}

void RegisterNewMenus() {
    AddExtensionsMainMenu();
    if (OptionIsOn(kPlacementOption)) AddCustomizableMenu(kMenuId, kMenuName, nullptr, true);
    plugin_register("hookcustommenu", ob::host::callbackArg<HookCustomMenu>(&ZAVMenuHook));
}
