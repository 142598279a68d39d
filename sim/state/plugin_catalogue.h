// The plug-ins installed on the host, which the FX functions instantiate from, and which of them the
// user has selected in the FX browser.
#pragma once

#include <string>
#include <vector>

#include "project/fx_chain.h"

namespace sim {

struct Plugin {
    std::string name;  // with its type prefix, as the FX browser lists it: "VST: ReaEQ (Cockos)"
    std::vector<FxParameter> parameters;  // with their default values
};

class PluginCatalogue {
public:
    // A new host knows a few of the host's own plug-ins.
    PluginCatalogue();

    // Adds a plug-in (a name without a type prefix is a VST's) or replaces the one of the same name.
    const Plugin& install(Plugin plugin);
    // The first installed plug-in that `query` names (see nameMatches); null when none does.
    const Plugin* find(const std::string& query) const;
    // The installed plug-in of exactly that name; null when there is none.
    const Plugin* named(const std::string& name) const;
    const std::vector<Plugin>& plugins() const { return m_plugins; }

    // The FX browser's selection, in the order the user selected them ("FXADD:" adds them).
    std::vector<std::string> browserSelection;

private:
    std::vector<Plugin> m_plugins;
};

// A plug-in of `count` parameters named "Parameter 1", ... from 0 to 1, each at 0.
Plugin genericPlugin(const std::string& name, int count);
// A new instance of the plug-in, with its defaults; its GUID is the caller's to give.
Fx instantiate(const Plugin& plugin);

}  // namespace sim
