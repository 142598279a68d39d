#include "state/plugin_catalogue.h"

#include <utility>

namespace sim {

namespace {

Plugin stock(const char* name, std::vector<FxParameter> parameters) {
    return Plugin{name, std::move(parameters)};
}

bool hasType(const std::string& name) {
    return withoutType(name) != name;
}

}  // namespace

PluginCatalogue::PluginCatalogue() {
    m_plugins = {
        stock("VST: ReaEQ (Cockos)", {{"Freq-Low Shelf", 0.0, 0.0, 1.0},
                                      {"Gain-Low Shelf", 0.5, 0.0, 1.0},
                                      {"Q-Low Shelf", 0.5, 0.0, 1.0},
                                      {"Freq-Band 2", 0.25, 0.0, 1.0},
                                      {"Gain-Band 2", 0.5, 0.0, 1.0},
                                      {"Q-Band 2", 0.5, 0.0, 1.0}}),
        stock("VST: ReaComp (Cockos)", {{"Thresh", 1.0, 0.0, 1.0},
                                        {"Ratio", 0.5, 0.0, 1.0},
                                        {"Attack", 0.01, 0.0, 1.0},
                                        {"Release", 0.1, 0.0, 1.0},
                                        {"Wet", 1.0, 0.0, 1.0}}),
        stock("VST: ReaDelay (Cockos)",
              {{"Wet", 0.5, 0.0, 1.0}, {"Dry", 1.0, 0.0, 1.0}, {"Length (time)", 0.25, 0.0, 1.0}}),
        stock("VST: ReaSurroundPan (Cockos)",
              {{"in 1 X", 0.5, 0.0, 1.0}, {"in 1 Y", 0.5, 0.0, 1.0}, {"in 1 gain", 0.5, 0.0, 1.0}}),
    };
}

const Plugin& PluginCatalogue::install(Plugin plugin) {
    if (!hasType(plugin.name)) plugin.name = "VST: " + plugin.name;
    for (Plugin& installed : m_plugins) {
        if (installed.name == plugin.name) return installed = std::move(plugin);
    }
    m_plugins.push_back(std::move(plugin));
    return m_plugins.back();
}

const Plugin* PluginCatalogue::find(const std::string& query) const {
    for (const Plugin& plugin : m_plugins) {
        if (nameMatches(plugin.name, query)) return &plugin;
    }
    return nullptr;
}

const Plugin* PluginCatalogue::named(const std::string& name) const {
    for (const Plugin& plugin : m_plugins) {
        if (plugin.name == name) return &plugin;
    }
    return nullptr;
}

Plugin genericPlugin(const std::string& name, int count) {
    Plugin plugin{name, {}};
    for (int i = 0; i < count; ++i)
        plugin.parameters.push_back({"Parameter " + std::to_string(i + 1), 0.0, 0.0, 1.0});
    return plugin;
}

Fx instantiate(const Plugin& plugin) {
    Fx fx;
    fx.name = plugin.name;
    fx.parameters = plugin.parameters;
    return fx;
}

}  // namespace sim
