// Popup menus in the host's menu layer, built by the extension through InsertMenuItem.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace sim {

struct Menu;

struct MenuEntry {
    enum class Kind { command, separator, submenu } kind = Kind::command;
    std::string label;
    unsigned int command = 0;
    Menu* submenu = nullptr;
    bool checked = false;  // set by the host from the action's toggle state each time it shows the menu
};

struct Menu {
    std::vector<MenuEntry> entries;
};

// Owns every menu created during the host's life.
class MenuPool {
public:
    Menu* create() { return m_menus.emplace_back(std::make_unique<Menu>()).get(); }

private:
    std::deque<std::unique_ptr<Menu>> m_menus;
};

// One line per entry: two spaces per level, "---" for a separator, "label >" for a submenu and
// "label<TAB>command" for an entry.
std::vector<std::string> describeMenu(const Menu& menu);

// The entry reached by following `labels` through submenus; null when a label is not found.
const MenuEntry* findEntry(const Menu& menu, const std::vector<std::string>& labels);

}  // namespace sim
