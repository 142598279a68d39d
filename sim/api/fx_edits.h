// Adding FX to a chain by name, as the host's TrackFX_AddByName and TakeFX_AddByName do, and making
// the envelope of an FX parameter.
#pragma once

#include <string>

#include "project/envelope.h"
#include "project/fx_chain.h"
#include "state/plugin_catalogue.h"

namespace sim {

struct Project;

// The prefix that names the plug-ins selected in the FX browser.
inline constexpr const char* kBrowserSelection = "FXADD:";

// The host's instantiate rules: 0 finds the first FX that `name` names (-1 when none); a positive
// value finds it or else adds an instance at the end; -1000 < n < 0 always adds one at the end; n <=
// -1000 inserts one at position -1000 - n (at most at the end). New instances come from the first
// installed plug-in that `name` names; "FXADD:" adds an instance of every plug-in selected in the FX
// browser, in order, whatever the value (0 only finds the first of them). Returns the index of the
// FX found or of the first one added; -1 when nothing is found or installed. `project` (null for a
// loose chain) gives the new FX their GUIDs and counts the change.
int addFxByName(Project* project, FxChain& chain, const PluginCatalogue& plugins, const std::string& name,
                int instantiate);

// The envelope of parameter `parameter` of FX `fxIndex` of the owner's normal chain; null when there
// is no such parameter, or no envelope and not `create`. A new envelope is shown in its own lane with
// one point at the start holding the parameter's value; `create` also makes a bypassed one active.
Envelope* fxEnvelope(Track& track, int fxIndex, int parameter, bool create);
Envelope* fxEnvelope(Take& take, int fxIndex, int parameter, bool create);

}  // namespace sim
