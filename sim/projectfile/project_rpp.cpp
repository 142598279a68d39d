#include "projectfile/project_rpp.h"

#include <algorithm>

#include "projectfile/chunks.h"
#include "projectfile/envelope_rpp.h"
#include "projectfile/fields.h"
#include "projectfile/fx_rpp.h"
#include "projectfile/marker_rpp.h"
#include "projectfile/new_objects.h"
#include "projectfile/render_rpp.h"
#include "projectfile/track_rpp.h"
#include "projectfile/tree.h"
#include "projectfile/version_fields.h"
#include "rpp/tokens.h"

namespace sim::projectfile {

namespace {

const std::initializer_list<std::string_view> kProjectOrder = {
    "PEAKGAIN",        "PROJOFFS",           "CURSOR",        "SAMPLERATE",
    "TEMPO",           "PLAYRATE",           "SELECTION",     "SELECTION2",
    "MASTERAUTOMODE",  "MASTERTRACKHEIGHT",  "MASTERPEAKCOL", "MASTERMUTESOLO",
    "MASTERTRACKVIEW", "MASTERHWOUT",        "MASTER_NCH",    "MASTER_VOLUME",
    "MASTER_PANMODE",  "MASTER_PANLAWFLAGS", "MASTER_FX",     "MASTER_SEL",
    "MASTER_TRACKID"};

constexpr std::string_view kMasterPrefix = "MASTER";

// A master envelope is named in the file as MASTER + the name it has in a track chunk.
std::string masterEnvelopeChunk(std::string_view tag) {
    if (tag.substr(0, kMasterPrefix.size()) != kMasterPrefix) return {};
    const std::string chunk(tag.substr(kMasterPrefix.size()));
    return trackEnvelopeName(chunk).empty() ? std::string() : chunk;
}

bool isMasterEnvelope(const rpp::Child& child) {
    return child.isBlock() && !masterEnvelopeChunk(child.block().tag()).empty();
}
bool isTrack(const rpp::Child& child) {
    return child.isBlock() && child.block().tag() == "TRACK";
}

// TIMEMODE: field 4 the frames to the timecode second, field 5 how they are counted (0 whole, 1 drop
// frame, 2 NTSC). A value the host would not write leaves the default rate.
FrameRate readFrameRate(const LineValues& values) {
    FrameRate rate;
    const int base = values.whole(4, rate.base);
    const int count = values.whole(5, 0);
    if (base > 0 && base <= 1000) rate.base = base;
    if (count >= 0 && count <= 2) rate.count = static_cast<FrameRate::Count>(count);
    if (rate.count == FrameRate::Count::dropFrame && rate.droppedPerMinute() * 15 != rate.base)
        rate.count = FrameRate::Count::ntsc;
    return rate;
}

constexpr const char* kMasterChainTag = "MASTERFXLIST";

// The master's chain, after the master's lines and before the project's envelopes, where the host
// writes it; its parameter envelopes stay in the text of its FX.
void writeMasterChain(BlockEditor& editor, const FxChain& chain, WriteContext& context) {
    static const EnvelopeList none;
    const std::size_t at = findBlock(editor.children(), kMasterChainTag);
    if (at != rpp::Node::npos) {
        rpp::Node written = writeFxChain(chain, kMasterChainTag, none, context);
        if (written != editor.children()[at].block()) editor.replace(at, rpp::Child(std::move(written)));
        return;
    }
    if (chain.fx.empty()) return;
    std::size_t place = rpp::Node::npos;
    for (std::string_view keyword : kProjectOrder) {
        if (keyword.substr(0, kMasterPrefix.size()) != kMasterPrefix) continue;
        const std::size_t line = findLine(editor.children(), keyword);
        if (line != rpp::Node::npos && (place == rpp::Node::npos || line + 1 > place)) place = line + 1;
    }
    if (place == rpp::Node::npos) place = findBlock(editor.children(), "MASTERPLAYSPEEDENV");
    editor.insert(place, rpp::Child(writeFxChain(chain, kMasterChainTag, none, context)));
}

TimeRange readRange(const LineValues& values) {
    // Real files store ranges with the start after the end.
    const double a = values.real(1, 0.0), b = values.real(2, 0.0);
    return {std::min(a, b), std::max(a, b)};
}

void writeRange(LineFields& fields, const std::string& original, const TimeRange& range) {
    const LineValues was(original, 0);
    double a = 0.0, b = 0.0;
    if (was.size() > 2 && parseReal(was.text(1), a) && parseReal(was.text(2), b) &&
        std::min(a, b) == range.start && std::max(a, b) == range.end) {
        return;
    }
    fields.setReal(1, range.start);
    fields.setReal(2, range.end);
}

void reserveGuids(Project& project) {
    GuidSource& guids = project.guids;
    auto track = [&](const Track& t) {
        guids.reserve(t.guid);
        for (const auto& envelope : t.envelopes) guids.reserve(envelope->guid);
        for (const auto& item : t.items) {
            guids.reserve(item->guid);
            for (const auto& take : item->takes) {
                guids.reserve(take->guid);
                for (const auto& envelope : take->envelopes) guids.reserve(envelope->guid);
            }
        }
    };
    track(*project.master);
    for (const auto& t : project.tracks) track(*t);
}

// One more than the largest item number (IID) the items' blocks hold.
long long nextItemNumber(const Project& project) {
    long long largest = 0;
    for (const auto& track : project.tracks) {
        for (const auto& item : track->items) {
            if (!item->origin.node) continue;
            const std::vector<std::string> tokens = item->origin.node->lineTokens("IID");
            int number = 0;
            if (tokens.size() > 1 && parseWhole(tokens[1], number)) largest = std::max(largest, 0LL + number);
        }
    }
    return largest + 1;
}

// Moves what `loaded` holds into `project`, keeping the project object and those of its tracks, items,
// takes and envelopes that `loaded` has again: the extension may hold their handles.
void adopt(Project& project, Project& loaded) {
    adoptProjectTracks(project, std::move(*loaded.master), std::move(loaded.tracks));
    project.cursor = loaded.cursor;
    project.timeSelection = loaded.timeSelection;
    project.loop = loaded.loop;
    project.tempo = loaded.tempo;
    project.settings = loaded.settings;
    project.markers = std::move(loaded.markers);
    project.render = std::move(loaded.render);
    project.origin = std::move(loaded.origin);
    reserveGuids(project);
    project.structureChanged();
}

}  // namespace

RppOrigin projectOrigin(const rpp::Node& block) {
    auto stripped = std::make_shared<rpp::Node>(block.header());
    std::size_t masterSlot = rpp::Node::npos;
    std::size_t trackSlot = rpp::Node::npos;
    for (const rpp::Child& child : block.children()) {
        if (isMasterEnvelope(child)) {
            if (masterSlot == rpp::Node::npos) masterSlot = stripped->children().size();
        } else if (isTrack(child)) {
            if (trackSlot == rpp::Node::npos) trackSlot = stripped->children().size();
        } else {
            stripped->append(child);
        }
    }
    const auto& kept = stripped->children();
    if (trackSlot == rpp::Node::npos) trackSlot = std::min(findBlock(kept, "EXTENSIONS"), kept.size());
    if (masterSlot == rpp::Node::npos) {
        const std::size_t tempo = findBlock(kept, "TEMPOENVEX");
        masterSlot = tempo != rpp::Node::npos ? tempo + 1 : std::min(findBlock(kept, "PROJBAY"), trackSlot);
    }
    RppOrigin origin;
    origin.node = std::move(stripped);
    origin.slots = {masterSlot, trackSlot};
    return origin;
}

void readProject(const rpp::Document& document, Project& project) {
    const rpp::Node& root = document.root;
    if (root.tag() != "REAPER_PROJECT") {
        throw ConversionError(
            1, "not a project: the text holds <" + std::string(root.tag()) + ", not <REAPER_PROJECT");
    }
    Project loaded;
    ReadContext context{project.guids, {}};
    const std::vector<std::size_t> lines = childLines(root, 1);
    const auto& children = root.children();
    const std::size_t tempoLine = findLine(children, "TEMPO");
    if (tempoLine != rpp::Node::npos) {
        const double tempo = LineValues(children[tempoLine].line(), lines[tempoLine]).real(1, 120.0);
        if (tempo > 0.0) context.tempo = tempo;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].isBlock() && children[i].block().tag() == "POOLEDENV") {
            readPool(children[i].block(), lines[i], context.tempo, context.pools);
        }
    }
    Track& master = *loaded.master;
    master.guid.clear();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const rpp::Child& child = children[i];
        if (isTrack(child)) {
            loaded.tracks.push_back(readTrack(child.block(), lines[i], context));
            continue;
        }
        if (isMasterEnvelope(child)) {
            std::unique_ptr<Envelope> envelope = readEnvelope(child.block(), lines[i], context);
            envelope->chunkName = masterEnvelopeChunk(child.block().tag());
            envelope->name = trackEnvelopeName(envelope->chunkName);
            envelope->track = &master;
            master.envelopes.push_back(std::move(envelope));
            continue;
        }
        if (child.isBlock()) {
            if (child.block().tag() == kMasterChainTag)
                master.fx = readFxChain(child.block(), lines[i], context, nullptr);
            continue;
        }
        const LineValues values(child.line(), lines[i]);
        const std::string& keyword = values.keyword();
        if (keyword == "CURSOR")
            loaded.cursor = values.real(1, 0.0);
        else if (keyword == "SELECTION")
            loaded.timeSelection = readRange(values);
        else if (keyword == "SELECTION2")
            loaded.loop = readRange(values);
        else if (keyword == "TEMPO")
            loaded.tempo = values.real(1, 120.0);
        else if (keyword == "PROJOFFS")
            loaded.settings.projtimeoffs = values.real(1, 0.0);
        else if (keyword == "TIMEMODE")
            loaded.settings.frameRate = readFrameRate(values);
        else if (keyword == "PEAKGAIN")
            loaded.settings.projpeaksgain = values.real(1, 1.0);
        else if (keyword == "PLAYRATE")
            loaded.settings.playrate = values.real(1, 1.0);
        else if (keyword == "SAMPLERATE") {
            loaded.settings.sampleRate = values.real(1, 44100.0);
            loaded.settings.useSampleRate = values.flag(2, false);
        } else if (keyword == "MASTERAUTOMODE")
            master.automationMode = values.whole(1, 0);
        else if (keyword == "MASTERTRACKHEIGHT")
            master.heightOverride = values.whole(1, 0);
        else if (keyword == "MASTER_NCH")
            master.channels = values.whole(1, 2);
        else if (keyword == "MASTER_SEL")
            master.selected = values.flag(1, false);
        else if (keyword == "MASTER_TRACKID")
            master.guid = values.text(1);
        else if (keyword == "MASTERMUTESOLO") {
            const int bits = values.whole(1, 0);
            master.mute = (bits & 1) != 0;
            master.solo = (bits & 2) != 0 ? 1 : 0;
        } else if (keyword == "MASTER_VOLUME") {
            master.volume = values.real(1, 1.0);
            master.pan = values.real(2, 0.0);
        }
    }
    if (!(loaded.tempo > 0.0)) throw ConversionError(1, "the project's tempo must be positive");
    loaded.markers = readMarkers(children, lines);
    loaded.render = readRenderSettings(children, lines);
    // A file without the master's GUID leaves the project tab's master its own.
    if (master.guid.empty()) master.guid = project.master->guid;
    loaded.origin = projectOrigin(root);
    loaded.origin.layout = std::make_shared<rpp::Layout>(document.layout);
    adopt(project, loaded);
}

rpp::Document writeProject(const Project& project) {
    const RppOrigin& origin = project.origin ? project.origin : newProjectOrigin();
    const rpp::Node& base = *origin.node;
    const bool fromFile = static_cast<bool>(project.origin);

    WriteContext context;
    context.tempo = project.tempo;
    if (fromFile) context.fileVersion = hostVersion(base.header());
    context.nextItemId = nextItemNumber(project);
    for (const rpp::Node* pool : base.blocks("POOLEDENV"))
        context.nextPool = std::max(context.nextPool, poolIdOf(*pool) + 1);
    forEachEnvelope(project, [&](const Envelope& envelope) {
        for (const AutomationItem& item : envelope.automationItems) {
            context.nextPool = std::max(context.nextPool, item.pool + 1);
        }
    });

    std::vector<rpp::Child> tracks;
    tracks.reserve(project.tracks.size());
    for (const auto& track : project.tracks) tracks.emplace_back(writeTrack(*track, context));
    std::vector<rpp::Child> masterEnvelopes;
    for (const auto& envelope : project.master->envelopes) {
        masterEnvelopes.emplace_back(
            writeEnvelope(*envelope, std::string(kMasterPrefix) + envelope->chunkName, context));
    }

    // Pools go where the file has them, new ones after them (or before the play-speed envelope).
    std::size_t poolSlot = rpp::Node::npos;
    for (std::size_t i = 0; i < base.children().size(); ++i) {
        const rpp::Child& child = base.children()[i];
        if (child.isBlock() && child.block().tag() == "POOLEDENV") poolSlot = i + 1;
    }
    if (poolSlot == rpp::Node::npos)
        poolSlot = std::min(findBlock(base.children(), "MASTERPLAYSPEEDENV"), origin.slots[0]);

    std::vector<std::size_t> slots = origin.slots;
    slots.push_back(poolSlot);
    // The markers go where the file has its MARKER lines, else before the tracks.
    std::vector<rpp::Child> markers;
    const bool newMarkers = markersChanged(base.children(), project.markers);
    slots.push_back(markerSlot(base.children(), origin.slots[1]));
    BlockEditor editor(base.children(), slots);
    if (newMarkers) {
        while (findLine(editor.children(), "MARKER") != rpp::Node::npos) editor.remove("MARKER");
        for (std::string& line : markerLines(project.markers)) markers.emplace_back(std::move(line));
    }
    const Track& master = *project.master;
    // A line the file did not have is added only for a value other than the host's default.
    auto edit = [&](std::string_view keyword, bool notDefault, auto apply) {
        editor.edit(keyword, kProjectOrder, !fromFile || notDefault, apply);
    };
    edit("CURSOR", project.cursor != 0.0, [&](LineFields& f) { f.setReal(1, project.cursor); });
    const std::string* selection = base.line("SELECTION");
    edit("SELECTION", project.timeSelection.end > project.timeSelection.start,
         [&](LineFields& f) { writeRange(f, selection ? *selection : "", project.timeSelection); });
    const std::string* loop = base.line("SELECTION2");
    edit("SELECTION2", project.loop.end > project.loop.start,
         [&](LineFields& f) { writeRange(f, loop ? *loop : "", project.loop); });
    edit("TEMPO", project.tempo != 120.0, [&](LineFields& f) { f.setReal(1, project.tempo); });
    edit("PROJOFFS", project.settings.projtimeoffs != 0.0,
         [&](LineFields& f) { f.setReal(1, project.settings.projtimeoffs); });
    // An older host's TIMEMODE without the frame rate fields keeps its form while the rate is the default.
    const FrameRate& rate = project.settings.frameRate;
    editor.edit("TIMEMODE", {"PROJOFFS", "MAXPROJLEN", "GRID", "TIMEMODE", "CURSOR"},
                !fromFile || rate != FrameRate{}, [&](LineFields& f) {
                    if (f.size() <= 4 && rate == FrameRate{}) return;
                    f.setWhole(4, rate.base);
                    f.setWhole(5, static_cast<int>(rate.count));
                });
    edit("PEAKGAIN", project.settings.projpeaksgain != 1.0,
         [&](LineFields& f) { f.setReal(1, project.settings.projpeaksgain); });
    edit("SAMPLERATE", project.settings.sampleRate != 44100.0 || project.settings.useSampleRate,
         [&](LineFields& f) {
             f.setReal(1, project.settings.sampleRate);
             f.setWhole(2, project.settings.useSampleRate ? 1 : 0);
         });
    edit("PLAYRATE", project.settings.playrate != 1.0,
         [&](LineFields& f) { f.setReal(1, project.settings.playrate); });
    edit("MASTERAUTOMODE", master.automationMode != 0,
         [&](LineFields& f) { f.setWhole(1, master.automationMode); });
    edit("MASTERTRACKHEIGHT", master.heightOverride != 0,
         [&](LineFields& f) { f.setWhole(1, master.heightOverride); });
    edit("MASTERMUTESOLO", master.mute || master.solo != 0, [&](LineFields& f) {
        LineValues was(f.text(), 0);
        int bits = 0;
        const int kept = was.size() > 1 && parseWhole(was.text(1), bits) ? bits & ~3 : 0;
        f.setWhole(1, kept | (master.mute ? 1 : 0) | (master.solo != 0 ? 2 : 0));
    });
    edit("MASTER_NCH", master.channels != 2, [&](LineFields& f) { f.setWhole(1, master.channels); });
    edit("MASTER_VOLUME", master.volume != 1.0 || master.pan != 0.0, [&](LineFields& f) {
        f.setReal(1, master.volume);
        f.setReal(2, master.pan);
    });
    edit("MASTER_SEL", master.selected, [&](LineFields& f) { f.setWhole(1, master.selected ? 1 : 0); });
    editor.edit("MASTER_TRACKID", kProjectOrder, !fromFile,
                [&](LineFields& f) { f.setText(1, master.guid); });

    writeMasterChain(editor, master.fx, context);
    writeRenderSettings(editor, project.render, fromFile);

    std::vector<rpp::Child> newPools;
    std::map<int, bool> written;
    for (std::size_t i = 0; i < editor.children().size(); ++i) {
        const rpp::Child& child = editor.children()[i];
        if (!child.isBlock() || child.block().tag() != "POOLEDENV") continue;
        const int id = poolIdOf(child.block());
        auto pool = context.pools.find(id);
        if (pool == context.pools.end()) continue;
        written[id] = true;
        rpp::Node updated = writePool(&child.block(), id, pool->second, context.tempo);
        if (updated != child.block()) editor.replace(i, rpp::Child(std::move(updated)));
    }
    for (const auto& [id, points] : context.pools) {
        if (written.count(id)) continue;
        const auto length = context.newPoolLengths.find(id);
        newPools.emplace_back(writePool(nullptr, id, points, context.tempo,
                                        length == context.newPoolLengths.end() ? 0.0 : length->second));
    }

    rpp::Document document;
    document.root = rpp::Node(base.header());
    document.root.children() = editor.assemble(
        {std::move(masterEnvelopes), std::move(tracks), std::move(newPools), std::move(markers)});
    document.layout = origin.layout ? *origin.layout : rpp::Layout::project();
    return document;
}

void forEachEnvelope(const Project& project, const std::function<void(const Envelope&)>& visit) {
    for (const auto& envelope : project.master->envelopes) visit(*envelope);
    for (const auto& track : project.tracks) {
        for (const auto& envelope : track->envelopes) visit(*envelope);
        for (const auto& item : track->items) {
            for (const auto& take : item->takes) {
                for (const auto& envelope : take->envelopes) visit(*envelope);
            }
        }
    }
}

PoolPoints poolsOf(const Project& project) {
    WriteContext context;
    context.nextPool = 1 << 30;  // items without a pool yet play none of the project's pools
    forEachEnvelope(project, [&](const Envelope& envelope) {
        if (!envelope.automationItems.empty()) writeEnvelope(envelope, envelope.chunkName, context);
    });
    return context.pools;
}

}  // namespace sim::projectfile
