// A minimal Windows host for the extension's DLL: the plug-in record, the registration entry and
// the few host functions start-up, the menus and one command need. Everything else the lookup
// answers with null, as a host without that function would.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/reaper_types.h"

namespace winhost {

struct Action {
    int command;
    std::string id;
    std::string name;
};

// What the extension handed the host. One per process: the host's callbacks are plain functions.
struct HostState {
    std::vector<Action> actions;
    HookCommand2 commandHook = nullptr;
    ToggleActionCallback_t toggleCallback = nullptr;
    HookCustomMenu menuHook = nullptr;
    bool extensionsMenu = false;
    std::vector<std::string> customMenus;
    std::vector<TimerCallback> timers;
    std::string console;
    int registerCalls = 0;
    int lookups = 0;
    int refreshPrevented = 0;
    int timelineUpdates = 0;
    // Kept across a restart of the extension, as the host's ini file is.
    std::map<std::pair<std::string, std::string>, std::string> extState;

    // Forgets what the extension registered (it was unloaded); the stored state stays.
    void unloaded();
    int commandFor(const std::string& id) const;
};

HostState& host();

// The record the host passes to ReaperPluginEntry.
reaper_plugin_info_t pluginRecord(int version);

}  // namespace winhost
