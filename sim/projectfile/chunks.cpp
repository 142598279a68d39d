#include "projectfile/chunks.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "projectfile/envelope_rpp.h"
#include "projectfile/fields.h"
#include "projectfile/item_rpp.h"
#include "projectfile/project_rpp.h"
#include "projectfile/track_rpp.h"
#include "projectfile/version_fields.h"
#include "rpp/reader.h"
#include "rpp/writer.h"

namespace sim::projectfile {

namespace {

// Objects outside any project still need GUIDs for what a chunk leaves out.
GuidSource& guidsFor(Project* project) {
    static GuidSource loose;
    return project ? project->guids : loose;
}

// Reads a chunk whose block must be tagged as one of `tags`; nullopt-like null for anything else.
template <class Read>
auto readChunk(std::string_view text, std::initializer_list<std::string_view> tags, Project* project,
               Read read) -> decltype(read(std::declval<const rpp::Node&>(), std::declval<ReadContext&>())) {
    try {
        const rpp::Document document = rpp::read(text);
        if (std::find(tags.begin(), tags.end(), document.root.tag()) == tags.end()) return nullptr;
        ReadContext context{guidsFor(project), {}};
        if (project) context.tempo = project->tempo;
        if (project && text.find("POOLEDENVINST") != std::string_view::npos)
            context.pools = poolsOf(*project);
        return read(document.root, context);
    } catch (const rpp::ParseError&) {
        return nullptr;
    } catch (const ConversionError&) {
        return nullptr;
    }
}

// Puts `source` in place of `target`, keeping each object of `target` whose key an object of `source`
// has (the first one not taken yet, for keys that repeat) and adopting that object's state into it;
// the objects not kept are deleted. Linear in the number of objects.
template <class T, class Key, class Adopt>
void adoptAll(std::vector<std::unique_ptr<T>>& target, std::vector<std::unique_ptr<T>>&& source, Key key,
              Adopt adopt) {
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::vector<std::unique_ptr<T>> old = std::move(target);
    target.clear();
    // Matched before any state moves, since adopting replaces the keys' texts.
    std::unordered_map<std::string, std::size_t> first;
    std::vector<std::size_t> next(old.size(), none);
    for (std::size_t i = old.size(); i-- > 0;) {
        auto [at, added] = first.try_emplace(key(*old[i]), i);
        if (!added) {
            next[i] = at->second;
            at->second = i;
        }
    }
    std::vector<std::size_t> match(source.size(), none);
    for (std::size_t i = 0; i < source.size(); ++i) {
        auto found = first.find(key(*source[i]));
        if (found == first.end() || found->second == none) continue;
        match[i] = found->second;
        found->second = next[found->second];
    }
    target.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (match[i] == none) {
            target.push_back(std::move(source[i]));
            continue;
        }
        adopt(*old[match[i]], std::move(*source[i]));
        target.push_back(std::move(old[match[i]]));
    }
}

void adoptEnvelope(Envelope& target, Envelope&& source) {
    Track* track = target.track;
    Take* take = target.take;
    std::string name = std::move(target.name);
    std::string chunkName = std::move(target.chunkName);
    std::string fxGuid = std::move(target.fxGuid);
    const int fxParameter = target.fxParameter;
    target = std::move(source);
    target.track = track;
    target.take = take;
    target.fxGuid = std::move(fxGuid);
    target.fxParameter = fxParameter;
    target.name = std::move(name);
    target.chunkName = std::move(chunkName);
}

// Built-in envelopes are matched by their block's name, parameter envelopes by FX and parameter.
std::string envelopeKey(const Envelope& envelope) {
    if (!envelope.isFx()) return envelope.chunkName;
    return envelope.chunkName + " " + envelope.fxGuid + " " + std::to_string(envelope.fxParameter);
}

template <class Owner>
void adoptEnvelopes(Owner& owner, std::vector<std::unique_ptr<Envelope>>&& source) {
    adoptAll(owner.envelopes, std::move(source), &envelopeKey, &adoptEnvelope);
}

void adoptTake(Take& target, Take&& source) {
    Item* item = target.item;
    std::vector<std::unique_ptr<Envelope>> incoming = std::move(source.envelopes);
    std::vector<std::unique_ptr<Envelope>> kept = std::move(target.envelopes);
    // The source object stays too: the extension holds it as a PCM_source.
    std::unique_ptr<Source> keptSource = std::move(target.source);
    if (keptSource && source.source) *keptSource = std::move(*source.source);
    if (!keptSource) keptSource = std::move(source.source);
    target = std::move(source);
    target.item = item;
    target.source = std::move(keptSource);
    target.envelopes = std::move(kept);
    adoptEnvelopes(target, std::move(incoming));
    for (const auto& envelope : target.envelopes) {
        envelope->take = &target;
        envelope->track = nullptr;
    }
}

const std::string& guidOf(const Take& take) {
    return take.guid;
}
const std::string& itemGuidOf(const Item& item) {
    return item.guid;
}
const std::string& trackGuidOf(const Track& track) {
    return track.guid;
}

void adoptItem(Item& target, Item&& source) {
    Track* track = target.track;
    std::vector<std::unique_ptr<Take>> incoming = std::move(source.takes);
    std::vector<std::unique_ptr<Take>> kept = std::move(target.takes);
    target = std::move(source);
    target.track = track;
    target.takes = std::move(kept);
    adoptAll(target.takes, std::move(incoming), &guidOf, &adoptTake);
    for (const auto& take : target.takes) take->item = &target;
}

// What a track takes from the state applied to it: a state chunk leaves out the razor edits and the
// extension's data, and holds only the mix and the FX chain of the master; a project's text holds the
// whole track.
enum class TrackState { chunk, project };

void adoptTrack(Track& target, Track&& source, TrackState state) {
    for (const auto& item : source.items) item->track = &target;
    std::vector<std::unique_ptr<Item>> incomingItems = std::move(source.items);
    std::vector<std::unique_ptr<Envelope>> incomingEnvelopes = std::move(source.envelopes);
    if (target.master && state == TrackState::chunk) {
        // The master keeps what a project file holds for it elsewhere; a chunk sets its mix and FX.
        target.volume = source.volume;
        target.pan = source.pan;
        target.mute = source.mute;
        target.solo = source.solo;
        target.channels = source.channels;
        target.selected = source.selected;
        target.automationMode = source.automationMode;
        target.heightOverride = source.heightOverride;
        target.fx = std::move(source.fx);
    } else {
        std::vector<std::unique_ptr<Item>> keptItems = std::move(target.items);
        std::vector<std::unique_ptr<Envelope>> keptEnvelopes = std::move(target.envelopes);
        Project* project = target.project;
        const bool master = target.master;
        std::string razorEdits = std::move(target.razorEdits);
        std::map<std::string, std::string> extData = std::move(target.extData);
        target = std::move(source);
        target.project = project;
        target.master = master;
        if (state == TrackState::chunk) {
            // Razor edits are not part of a chunk; the extension data is when the chunk holds an <EXT.
            target.razorEdits = std::move(razorEdits);
            if (target.extData.empty()) target.extData = std::move(extData);
        }
        target.items = std::move(keptItems);
        target.envelopes = std::move(keptEnvelopes);
        // Items stay in position order: the chunk's order, read sorted.
        adoptAll(target.items, std::move(incomingItems), &itemGuidOf, &adoptItem);
        for (const auto& item : target.items) item->track = &target;
    }
    adoptEnvelopes(target, std::move(incomingEnvelopes));
    for (const auto& envelope : target.envelopes) {
        envelope->track = &target;
        envelope->take = nullptr;
    }
}

// The selected envelope is let go when it is no longer in the project.
void forgetLostSelection(Project* project) {
    if (!project || !project->selectedEnvelope) return;
    bool found = false;
    forEachEnvelope(
        *project, [&](const Envelope& envelope) { found = found || &envelope == project->selectedEnvelope; });
    if (!found) project->selectedEnvelope = nullptr;
}

}  // namespace

namespace {

WriteContext contextFor(const Project* project) {
    WriteContext context;
    if (!project) return context;
    context.tempo = project->tempo;
    if (project->origin) context.fileVersion = hostVersion(project->origin.node->header());
    return context;
}

}  // namespace

std::string trackChunk(const Track& track) {
    WriteContext context = contextFor(track.project);
    return rpp::writeChunk(writeTrack(track, context));
}

std::string itemChunk(const Item& item) {
    WriteContext context = contextFor(projectOf(&item));
    return rpp::writeChunk(writeItem(item, context));
}

std::string envelopeChunk(const Envelope& envelope) {
    WriteContext context;
    return rpp::writeChunk(writeEnvelope(envelope, envelope.chunkName, context));
}

bool applyTrackChunk(Track& track, std::string_view text) {
    Project* project = track.project;
    std::unique_ptr<Track> read =
        readChunk(text, {"TRACK"}, project, [&track](const rpp::Node& block, ReadContext& context) {
            context.masterTrack = track.master;
            return readTrack(block, 1, context);
        });
    if (!read) return false;
    adoptTrack(track, std::move(*read), TrackState::chunk);
    forgetLostSelection(project);
    if (project) project->structureChanged();
    return true;
}

bool applyItemChunk(Item& item, std::string_view text) {
    Project* project = projectOf(&item);
    std::unique_ptr<Item> read =
        readChunk(text, {"ITEM"}, project,
                  [](const rpp::Node& block, ReadContext& context) { return readItem(block, 1, context); });
    if (!read) return false;
    const double oldPosition = item.position;
    adoptItem(item, std::move(*read));
    if (item.track) reorderItem(*item.track, item, oldPosition);
    forgetLostSelection(project);
    if (project) project->structureChanged();
    return true;
}

void adoptProjectTracks(Project& project, Track&& master, std::vector<std::unique_ptr<Track>>&& tracks) {
    adoptTrack(*project.master, std::move(master), TrackState::project);
    auto adoptWhole = [](Track& target, Track&& source) {
        adoptTrack(target, std::move(source), TrackState::project);
    };
    adoptAll(project.tracks, std::move(tracks), &trackGuidOf, adoptWhole);
    for (const auto& track : project.tracks) {
        track->project = &project;
        track->master = false;
    }
    forgetLostSelection(&project);
}

bool applyEnvelopeChunk(Envelope& envelope, std::string_view text) {
    Project* project = projectOf(&envelope);
    const std::string master = "MASTER" + envelope.chunkName;
    std::unique_ptr<Envelope> read = readChunk(
        text, {envelope.chunkName, master}, project,
        [](const rpp::Node& block, ReadContext& context) { return readEnvelope(block, 1, context); });
    if (!read) return false;
    adoptEnvelope(envelope, std::move(*read));
    if (project) project->changed();
    return true;
}

}  // namespace sim::projectfile
