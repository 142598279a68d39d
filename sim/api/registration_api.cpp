#include <algorithm>
#include <cstring>
#include <string>

#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"

namespace sim {

namespace {

template <class Fn>
Fn callback(void* info) {
    Fn fn = nullptr;
    std::memcpy(&fn, &info, sizeof fn);
    return fn;
}

template <class Fn>
int addOrRemove(std::vector<Fn>& list, void* info, bool remove) {
    Fn fn = callback<Fn>(info);
    if (!fn) return 0;
    auto found = std::find(list.begin(), list.end(), fn);
    if (remove) {
        if (found == list.end()) return 0;
        list.erase(found);
    } else if (found == list.end()) {
        list.push_back(fn);
    }
    return 1;
}

int pluginRegister(const char* name, void* info) {
    if (!name) return 0;
    Host& host = Host::current();
    Registrations& registrations = host.registrations;
    const bool remove = name[0] == '-';
    const std::string key = remove ? name + 1 : name;
    if (key == "custom_action") {
        if (remove || !info) return 0;
        return registrations.addAction(*static_cast<const custom_action_register_t*>(info));
    }
    if (key == "hookcommand2") return addOrRemove(registrations.commandHooks, info, remove);
    if (key == "toggleaction") return addOrRemove(registrations.toggleCallbacks, info, remove);
    if (key == "hookcustommenu") return addOrRemove(registrations.menuHooks, info, remove);
    if (key == "timer") {
        auto timer = callback<TimerCallback>(info);
        if (!timer) return 0;
        if (remove) {
            registrations.removeTimer(timer);
        } else {
            registrations.addTimer(timer);
        }
        return 1;
    }
    return 0;
}

int namedCommandLookup(const char* name) {
    if (!name) return 0;
    if (int command = Host::current().registrations.lookup(name)) return command;
    // A host command may be named by its number.
    char* end = nullptr;
    const long number = std::strtol(name, &end, 10);
    return end != name && *end == '\0' && number > 0 ? static_cast<int>(number) : 0;
}

bool addExtensionsMainMenu() {
    Host::current().extensionsMenu = true;
    return true;
}

// Only a menu added to the main menu is one the host shows itself; any other is a context menu
// that only its extension would open.
bool addCustomizableMenu(const char* menuId, const char* menuName, const char*, bool addToMainMenu) {
    if (!menuId || !*menuId) return false;
    Host& host = Host::current();
    host.customMenus[menuId] = menuName ? menuName : "";
    if (addToMainMenu) host.topLevelMenus.insert(menuId);
    return true;
}

const char* getExtState(const char* section, const char* key) {
    if (!section || !key) return "";
    const std::string* value = Host::current().extState.get(section, key);
    return value ? value->c_str() : "";
}

void setExtState(const char* section, const char* key, const char* value, bool persist) {
    if (!section || !key) return;
    Host::current().extState.set(section, key, value ? value : "", persist);
}

bool hasExtState(const char* section, const char* key) {
    return section && key && Host::current().extState.get(section, key) != nullptr;
}

}  // namespace

void provideRegistrationApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<plugin_register, &pluginRegister>();
    table.provide<NamedCommandLookup, &namedCommandLookup>();
    table.provide<AddExtensionsMainMenu, &addExtensionsMainMenu>();
    table.provide<AddCustomizableMenu, &addCustomizableMenu>();
    table.provide<GetExtState, &getExtState>();
    table.provide<SetExtState, &setExtState>();
    table.provide<HasExtState, &hasExtState>();
}

}  // namespace sim
