#include "api/fx_edits.h"

#include <algorithm>
#include <vector>

#include "project/project.h"
#include "projectfile/fx_rpp.h"

namespace sim {

namespace {

int insertInstances(Project* project, FxChain& chain, const std::vector<const Plugin*>& plugins,
                    int position) {
    if (plugins.empty()) return -1;
    const int first = std::clamp(position, 0, static_cast<int>(chain.fx.size()));
    int at = first;
    for (const Plugin* plugin : plugins) {
        Fx fx = instantiate(*plugin);
        static GuidSource loose;
        fx.guid = project ? project->guids.next() : loose.next();
        chain.fx.insert(chain.fx.begin() + at++, std::move(fx));
    }
    if (project) project->changed();
    return first;
}

template <class Owner>
Envelope* envelopeOf(Owner& owner, FxChain& chain, int fxIndex, int parameter, bool create) {
    if (fxIndex < 0 || static_cast<size_t>(fxIndex) >= chain.fx.size()) return nullptr;
    const Fx& fx = chain.fx[static_cast<size_t>(fxIndex)];
    if (parameter < 0 || static_cast<size_t>(parameter) >= fx.parameters.size()) return nullptr;
    Project* project = projectOf(&owner);
    if (Envelope* found = findFxEnvelope(owner.envelopes, fx.guid, parameter)) {
        if (create && !found->active) {
            found->active = true;
            if (project) project->changed();
        }
        return found;
    }
    if (!create) return nullptr;
    const FxParameter& value = fx.parameters[static_cast<size_t>(parameter)];
    auto envelope = std::make_unique<Envelope>();
    envelope->name = fxEnvelopeName(fx, parameter);
    envelope->chunkName = "PARMENV";
    static GuidSource loose;
    envelope->guid = project ? project->guids.next() : loose.next();
    envelope->fxGuid = fx.guid;
    envelope->fxParameter = parameter;
    envelope->points.push_back(EnvelopePoint{0.0, value.value});
    envelope->origin = projectfile::newFxEnvelopeOrigin(value, parameter);
    if constexpr (std::is_same_v<Owner, Track>) {
        envelope->track = &owner;
    } else {
        envelope->take = &owner;
    }
    const size_t slot = fxEnvelopeSlot(owner.envelopes, chain, fxIndex);
    Envelope* made =
        owner.envelopes.insert(owner.envelopes.begin() + static_cast<long>(slot), std::move(envelope))->get();
    if (project) project->changed();
    return made;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

int addFxByName(Project* project, FxChain& chain, const PluginCatalogue& plugins, const std::string& name,
                int instantiate) {
    std::vector<const Plugin*> wanted;
    if (startsWith(name, kBrowserSelection)) {
        for (const std::string& selected : plugins.browserSelection) {
            if (const Plugin* plugin = plugins.named(selected)) wanted.push_back(plugin);
        }
        if (instantiate == 0) return wanted.empty() ? -1 : findFx(chain, wanted.front()->name);
    } else {
        const int found = findFx(chain, name);
        if (instantiate == 0 || (instantiate > 0 && found >= 0)) return found;
        if (const Plugin* plugin = plugins.find(name)) wanted.push_back(plugin);
    }
    const int end = static_cast<int>(chain.fx.size());
    const int position = instantiate <= -1000 ? std::min(end, -1000 - instantiate) : end;
    return insertInstances(project, chain, wanted, position);
}

Envelope* fxEnvelope(Track& track, int fxIndex, int parameter, bool create) {
    return envelopeOf(track, track.fx, fxIndex, parameter, create);
}

Envelope* fxEnvelope(Take& take, int fxIndex, int parameter, bool create) {
    return envelopeOf(take, take.fx, fxIndex, parameter, create);
}

}  // namespace sim
