#include "fx_chain.h"

#include <algorithm>
#include <cctype>

#include "envelope.h"
#include "take.h"
#include "track.h"

namespace sim {

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The type prefix of a name ("VST3" of "VST3: Pro-Q 3 (FabFilter)"), empty when it has none. A type is
// a word of letters and digits followed by a colon.
std::string typeOf(const std::string& name) {
    const size_t colon = name.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    for (size_t i = 0; i < colon; ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return {};
    }
    return name.substr(0, colon);
}

std::string trimmed(const std::string& text) {
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

Fx* at(FxChain& chain, int index) {
    return index >= 0 && static_cast<size_t>(index) < chain.fx.size() ? &chain.fx[static_cast<size_t>(index)]
                                                                      : nullptr;
}

}  // namespace

std::string withoutType(const std::string& name) {
    const std::string type = typeOf(name);
    return type.empty() ? name : trimmed(name.substr(type.size() + 1));
}

bool nameMatches(const std::string& name, const std::string& query) {
    const std::string type = typeOf(query);
    if (!type.empty() && lower(typeOf(name)) != lower(type)) return false;
    const std::string wanted = lower(type.empty() ? query : trimmed(query.substr(type.size() + 1)));
    if (wanted.empty()) return false;  // an empty name names no plug-in
    return lower(type.empty() ? name : withoutType(name)).find(wanted) != std::string::npos;
}

int findFx(const FxChain& chain, const std::string& query) {
    for (size_t i = 0; i < chain.fx.size(); ++i) {
        if (nameMatches(chain.fx[i].name, query)) return static_cast<int>(i);
    }
    return -1;
}

int fxIndexOf(const FxChain& chain, const std::string& guid) {
    for (size_t i = 0; i < chain.fx.size(); ++i) {
        if (chain.fx[i].guid == guid) return static_cast<int>(i);
    }
    return -1;
}

FxChain* trackChainOf(Track& track, int& index) {
    if (index >= 0 && index < kInputChainFlag) return &track.fx;
    if (index >= kInputChainFlag && index < 2 * kInputChainFlag) {
        index -= kInputChainFlag;
        return &track.inputFx;
    }
    return nullptr;
}

Fx* trackFx(Track& track, int index) {
    FxChain* chain = trackChainOf(track, index);
    return chain ? at(*chain, index) : nullptr;
}

Fx* takeFx(Take& take, int index) {
    return at(take.fx, index);
}

Envelope* findFxEnvelope(const std::vector<std::unique_ptr<Envelope>>& envelopes, const std::string& guid,
                         int parameter) {
    for (const auto& envelope : envelopes) {
        if (envelope->isFx() && envelope->fxGuid == guid && envelope->fxParameter == parameter)
            return envelope.get();
    }
    return nullptr;
}

size_t fxEnvelopeSlot(const std::vector<std::unique_ptr<Envelope>>& envelopes, const FxChain& chain,
                      int fxIndex) {
    size_t slot = 0;
    for (size_t i = 0; i < envelopes.size(); ++i) {
        const Envelope& envelope = *envelopes[i];
        if (!envelope.isFx() || fxIndexOf(chain, envelope.fxGuid) <= fxIndex) slot = i + 1;
    }
    return slot;
}

std::string fxEnvelopeName(const Fx& fx, int parameter) {
    const std::string plugin = withoutType(fx.name);
    if (parameter < 0 || static_cast<size_t>(parameter) >= fx.parameters.size())
        return "Parameter " + std::to_string(parameter + 1) + " / " + plugin;
    return fx.parameters[static_cast<size_t>(parameter)].name + " / " + plugin;
}

}  // namespace sim
