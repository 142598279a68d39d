// FX chains of tracks and takes: the plug-in instances in chain order, with their parameters and the
// state of their windows.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "rpp_origin.h"

namespace sim {

struct Envelope;
struct Take;
struct Track;

struct FxParameter {
    std::string name;
    double value = 0.0;
    double min = 0.0;
    double max = 1.0;
};

struct Fx {
    std::string name;   // as the FX browser shows it, with its type: "VST: ReaEQ (Cockos)"
    std::string guid;   // FXID
    bool open = false;  // its floating window is shown
    bool bypass = false;
    bool offline = false;
    std::vector<FxParameter> parameters;
    // The headless host's plug-ins keep their parameter values in their state block; a state block
    // written by another plug-in is kept as text and its values are not known (see fx_rpp.h).
    bool ownState = true;
    RppOrigin origin;  // the FX's lines and state block as read, its parameter envelopes taken out
};

struct FxChain {
    std::vector<Fx> fx;
    RppOrigin origin;  // the chain's block as read, its FX taken out
};

// A track FX index with this bit addresses the track's input (record) chain, as the host's functions
// take it.
constexpr int kInputChainFlag = 0x1000000;

// The name without its type prefix: "ReaEQ (Cockos)" for "VST: ReaEQ (Cockos)".
std::string withoutType(const std::string& name);
// Whether `query` names the plug-in `name`: a case-insensitive part of its name; a query with a type
// prefix ("VST3:", "JS:", ...) names only plug-ins of that type, and the rest is looked for in the
// name without its prefix.
bool nameMatches(const std::string& name, const std::string& query);

// The first FX of the chain that `query` names; -1 when none does.
int findFx(const FxChain& chain, const std::string& query);
// The FX with that GUID; -1 when the chain has none.
int fxIndexOf(const FxChain& chain, const std::string& guid);

// The chain of a track FX index as the host's functions take it (kInputChainFlag for the input
// chain), and the index within it; null for an index of neither.
FxChain* trackChainOf(Track& track, int& index);
Fx* trackFx(Track& track, int index);
Fx* takeFx(Take& take, int index);

// The envelope of parameter `parameter` of the FX with that GUID among the owner's envelopes; null when
// there is none.
Envelope* findFxEnvelope(const std::vector<std::unique_ptr<Envelope>>& envelopes, const std::string& guid,
                         int parameter);
// Where a new envelope of that FX goes among the owner's envelopes, so that they stay in the order of
// their FX in the chain, as the project text holds them.
size_t fxEnvelopeSlot(const std::vector<std::unique_ptr<Envelope>>& envelopes, const FxChain& chain,
                      int fxIndex);

// The host's name of an FX parameter envelope: "PARAMETER / PLUG-IN".
std::string fxEnvelopeName(const Fx& fx, int parameter);

}  // namespace sim
