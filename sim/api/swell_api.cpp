#include <algorithm>

#include "api/provide.h"
#include "host.h"
#include "host/swell_signatures.h"

namespace sim {

namespace {

Menu* menuOf(HMENU handle) { return reinterpret_cast<Menu*>(handle); }

HMENU createPopupMenu() { return reinterpret_cast<HMENU>(Host::current().menuPool.create()); }

int getMenuItemCount(HMENU menu) { return menu ? static_cast<int>(menuOf(menu)->entries.size()) : 0; }

void insertMenuItem(HMENU handle, int position, BOOL byPosition, MENUITEMINFO* info) {
    if (!handle || !info) return;
    Menu& menu = *menuOf(handle);
    MenuEntry entry;
    // The host's menu layer reads the type whatever the mask says.
    if (info->fType & menu_item::type_separator) {
        entry.kind = MenuEntry::Kind::separator;
    } else {
        entry.label = info->dwTypeData ? info->dwTypeData : "";
    }
    if (info->fMask & menu_item::mask_id) entry.command = info->wID;
    if ((info->fMask & menu_item::mask_submenu) && info->hSubMenu) {
        entry.kind = MenuEntry::Kind::submenu;
        entry.submenu = menuOf(info->hSubMenu);
    }
    auto at = menu.entries.end();
    if (byPosition) {
        if (position >= 0 && static_cast<size_t>(position) < menu.entries.size()) at = menu.entries.begin() + position;
    } else {
        at = std::find_if(menu.entries.begin(), menu.entries.end(), [&](const MenuEntry& existing) {
            return existing.command == static_cast<unsigned int>(position);
        });
    }
    menu.entries.insert(at, std::move(entry));
}

int messageBox(HWND, const char* text, const char* caption, int type) {
    return Host::current().dialogs.showMessage("swell-message", text ? text : "", caption ? caption : "", type);
}

}  // namespace

void provideSwellApi(FunctionTable& table) {
    using namespace ob::host::swell_sig;
    table.provide<CreatePopupMenu, &createPopupMenu>();
    table.provide<GetMenuItemCount, &getMenuItemCount>();
    table.provide<InsertMenuItem, &insertMenuItem>();
    table.provide<MessageBox, &messageBox>();
}

}  // namespace sim
