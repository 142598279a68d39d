#include "item_copy.h"

#include <map>

namespace sim {

namespace {

std::string guidFor(const std::string& original, GuidSource* guids) {
    return guids ? guids->next() : original;
}

std::unique_ptr<Take> copyTake(const Take& take, Item& owner, GuidSource* guids) {
    auto copy = std::make_unique<Take>();
    copy->name = take.name;
    copy->guid = guidFor(take.guid, guids);
    *copy->source = *take.source;
    if (guids && copy->source->isMidi()) {
        // A copy of MIDI is a source of its own, not an instance of the same pool: editing one leaves
        // the other as it was (the host's default when it splits, pastes or duplicates).
        if (!copy->source->pooledEvents.empty()) copy->source->pooledEvents = guids->next();
        if (!copy->source->guid.empty()) copy->source->guid = guids->next();
    }
    copy->offset = take.offset;
    copy->playRate = take.playRate;
    copy->volume = take.volume;
    copy->pan = take.pan;
    copy->pitch = take.pitch;
    copy->preservePitch = take.preservePitch;
    copy->channelMode = take.channelMode;
    copy->reverse = take.reverse;
    copy->stretchMarkers = take.stretchMarkers;
    // The copy's FX are new instances: their envelopes follow them to their new GUIDs.
    copy->fx = take.fx;
    std::map<std::string, std::string> fxGuids;
    for (Fx& fx : copy->fx.fx) fx.guid = fxGuids[fx.guid] = guidFor(fx.guid, guids);
    for (const auto& envelope : take.envelopes) {
        auto envelopeCopy = std::make_unique<Envelope>(*envelope);
        envelopeCopy->guid = guidFor(envelope->guid, guids);
        if (envelope->isFx()) envelopeCopy->fxGuid = fxGuids[envelope->fxGuid];
        envelopeCopy->take = copy.get();
        copy->envelopes.push_back(std::move(envelopeCopy));
    }
    copy->item = &owner;
    copy->origin = take.origin;
    return copy;
}

}  // namespace

std::unique_ptr<Item> copyItem(const Item& item, GuidSource* guids) {
    auto copy = std::make_unique<Item>();
    copy->guid = guidFor(item.guid, guids);
    copy->position = item.position;
    copy->length = item.length;
    copy->snapOffset = item.snapOffset;
    copy->selected = item.selected;
    copy->mute = item.mute;
    copy->lock = item.lock;
    copy->loopSource = item.loopSource;
    copy->volume = item.volume;
    copy->fadeIn = item.fadeIn;
    copy->fadeOut = item.fadeOut;
    for (const auto& take : item.takes) copy->takes.push_back(copyTake(*take, *copy, guids));
    copy->activeTake = item.activeTake;
    copy->origin = item.origin;
    return copy;
}

}  // namespace sim
