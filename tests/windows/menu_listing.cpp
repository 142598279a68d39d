/*
 * Walks a menu depth first and renders it as text, one line for each entry. The recursive helper
 * appends to a single string that menuListing owns, so the lines come out in the order the menu
 * shows them.
 */
#include "menu_listing.h"

#include "host/windows_text.h"

namespace winhost {

namespace {

void list(HMENU menu, int depth, std::string& out) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        wchar_t label[512] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        item.dwTypeData = label;
        item.cch = sizeof label / sizeof label[0];
        std::string line(static_cast<std::size_t>(depth) * 2, ' ');
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item)) {
            out += line + "(unreadable entry)\n";
            continue;
        }
        // cch goes in as the buffer's capacity, 512, and comes back as the length of the label, so
        // the text ends where the label does.
        const std::string text = ob::host::toUtf8(std::wstring(label, item.cch));
        if (item.fType & MFT_SEPARATOR) {
            out += line + "---\n";
        } else if (item.hSubMenu) {
            out += line + text + " >\n";
            list(item.hSubMenu, depth + 1, out);
        } else {
            out += line + text + "\t" + std::to_string(item.wID) + "\n";
        }
    }
}

}  // namespace

std::string menuListing(HMENU menu) {
    std::string out;
    list(menu, 0, out);
    return out;
}

}  // namespace winhost
