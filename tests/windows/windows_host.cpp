/*
 * Keeps what the extension registers and changes in one process-wide state object, and supplies
 * the functions that fill it. The record from pluginRecord carries registerEntry and getFunc;
 * through getFunc the extension reaches the other functions by name, and they read or write the
 * same state. The test program reads that state through host() and calls the stored hooks itself.
 * Between two loads of the DLL unloaded() must run, since the stored hooks and timers point into
 * the DLL and the old action IDs would block new ones.
 */
#include "windows_host.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "host/host_signatures.h"

namespace winhost {

namespace {

// The headless host numbers actions from here too, so that the two listings compare line by line.
constexpr int kFirstCommand = 60000;

HostState g_host;

int registerEntry(const char* name, void* info) {
    HostState& state = g_host;
    ++state.registerCalls;
    if (!name || !info) return 0;
    const std::string key = name;
    if (key == "custom_action") {
        const auto& record = *static_cast<const custom_action_register_t*>(info);
        // A missing, empty or already registered ID is answered with 0, which is no action's
        // number here.
        if (!record.idStr || !*record.idStr || state.commandFor(record.idStr) != 0) return 0;
        // One above the last number: the first two actions get 60000 and 60001. Single actions are
        // never removed, so the numbers stay unique.
        const int command = state.actions.empty() ? kFirstCommand : state.actions.back().command + 1;
        state.actions.push_back({command, record.idStr, record.name ? record.name : ""});
        return command;
    }
    // The function pointer arrives as a void*; copying its bytes gives it back its type. A second
    // registration of the same hook replaces the first.
    auto callback = [&](auto& slot) {
        std::memcpy(&slot, &info, sizeof slot);
        return 1;
    };
    if (key == "hookcommand2") return callback(state.commandHook);
    if (key == "toggleaction") return callback(state.toggleCallback);
    if (key == "hookcustommenu") return callback(state.menuHook);
    if (key == "timer") {
        TimerCallback timer = nullptr;
        callback(timer);
        // A timer registered twice still runs once a round.
        if (std::find(state.timers.begin(), state.timers.end(), timer) == state.timers.end()) {
            state.timers.push_back(timer);
        }
        return 1;
    }
    if (key == "-timer") {
        TimerCallback timer = nullptr;
        callback(timer);
        // remove only moves the kept timers forward, erase then drops the tail. A timer that was
        // not registered changes nothing.
        state.timers.erase(std::remove(state.timers.begin(), state.timers.end(), timer), state.timers.end());
        return 1;
    }
    return 0;
}

int namedCommandLookup(const char* name) {
    // Registered IDs are looked up with a leading underscore: "_OB_OPTIONSMENU" finds
    // OB_OPTIONSMENU, the bare ID gives 0.
    if (!name || name[0] != '_') return 0;
    return g_host.commandFor(name + 1);
}

bool addExtensionsMainMenu() {
    g_host.extensionsMenu = true;
    return true;
}

bool addCustomizableMenu(const char* menuId, const char*, const char*, bool) {
    if (!menuId) return false;
    g_host.customMenus.emplace_back(menuId);
    return true;
}

// Holds the last reply so that the pointer from getExtState stays valid after the call; the next
// call overwrites it.
std::string g_extStateReply;

const char* getExtState(const char* section, const char* key) {
    auto found = g_host.extState.find({section ? section : "", key ? key : ""});
    g_extStateReply = found == g_host.extState.end() ? "" : found->second;
    return g_extStateReply.c_str();
}

void setExtState(const char* section, const char* key, const char* value, bool) {
    g_host.extState[{section ? section : "", key ? key : ""}] = value ? value : "";
}

bool hasExtState(const char* section, const char* key) {
    return g_host.extState.count({section ? section : "", key ? key : ""}) != 0;
}

void showConsoleMsg(const char* text) {
    g_host.console += text ? text : "";
}
void preventUIRefresh(int count) {
    // A running sum, so calls with 1 and -1 end at 0 when they are balanced.
    g_host.refreshPrevented += count;
}
void updateTimeline() {
    ++g_host.timelineUpdates;
}

struct Served {
    const char* name;
    void* address;
};

// Each implementation has the exact type of the extension's declaration of that function.
template <class Tag, class Fn>
Served serve(Fn fn) {
    static_assert(std::is_same_v<Fn, typename Tag::type*>, "the host function's type differs from the table");
    void* address = nullptr;
    std::memcpy(&address, &fn, sizeof fn);
    return {Tag::name, address};
}

void* getFunc(const char* name) {
    // Counted before the name is looked at, so even a failed lookup shows that the record was
    // used.
    ++g_host.lookups;
    namespace fn = ob::host::fn;
    static const Served served[] = {
        serve<fn::plugin_register>(&registerEntry),
        serve<fn::NamedCommandLookup>(&namedCommandLookup),
        serve<fn::AddExtensionsMainMenu>(&addExtensionsMainMenu),
        serve<fn::AddCustomizableMenu>(&addCustomizableMenu),
        serve<fn::GetExtState>(&getExtState),
        serve<fn::SetExtState>(&setExtState),
        serve<fn::HasExtState>(&hasExtState),
        serve<fn::ShowConsoleMsg>(&showConsoleMsg),
        serve<fn::PreventUIRefresh>(&preventUIRefresh),
        serve<fn::UpdateTimeline>(&updateTimeline),
    };
    if (!name) return nullptr;
    for (const Served& entry : served) {
        if (std::strcmp(entry.name, name) == 0) return entry.address;
    }
    return nullptr;
}

}  // namespace

void HostState::unloaded() {
    // Moved aside first, because the fresh HostState would clear the map together with the hooks,
    // timers and counters.
    auto kept = std::move(extState);
    *this = HostState{};
    extState = std::move(kept);
}

int HostState::commandFor(const std::string& id) const {
    for (const Action& action : actions) {
        if (action.id == id) return action.command;
    }
    return 0;
}

HostState& host() {
    return g_host;
}

reaper_plugin_info_t pluginRecord(int version) {
    return {version, nullptr, &registerEntry, &getFunc};
}

}  // namespace winhost
