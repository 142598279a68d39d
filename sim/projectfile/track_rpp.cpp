#include "projectfile/track_rpp.h"

#include <algorithm>
#include <optional>

#include "projectfile/envelope_rpp.h"
#include "projectfile/fields.h"
#include "projectfile/fx_rpp.h"
#include "projectfile/item_rpp.h"
#include "projectfile/new_objects.h"
#include "projectfile/tree.h"
#include "projectfile/version_fields.h"
#include "rpp/tokens.h"

namespace sim::projectfile {

namespace {

const std::initializer_list<std::string_view> kTrackOrder = {
    "NAME",        "PEAKCOL",  "BEAT",     "AUTOMODE", "PANLAWFLAGS", "VOLPAN",   "MUTESOLO",
    "IPHASE",      "PLAYOFFS", "ISBUS",    "BUSCOMP",  "SHOWINMIX",   "FREEMODE", "FIXEDLANES",
    "LANESOLO",    "LANEREC",  "LANENAME", "SPACER",   "SEL",         "REC",      "VU",
    "TRACKHEIGHT", "INQ",      "NCHAN",    "FX",       "TRACKID",     "PERF"};

bool isTrackEnvelope(const rpp::Child& child) {
    return child.isBlock() && !trackEnvelopeName(std::string(child.block().tag())).empty();
}
bool isItem(const rpp::Child& child) {
    return child.isBlock() && child.block().tag() == "ITEM";
}

// The track's extension data (P_EXT:key) is kept in its <EXT block, one entry per line: the key and
// the value, one token each. Other lines and blocks there are not the model's and stay as they were.
using ExtData = std::map<std::string, std::string>;

bool extEntry(const rpp::Child& child, std::string& key, std::string& value) {
    if (child.isBlock()) return false;
    std::vector<std::string> tokens = rpp::tokenize(child.line());
    if (tokens.size() != 2) return false;
    key = std::move(tokens[0]);
    value = std::move(tokens[1]);
    return true;
}

// An entry's line; a key that would begin the line with '<' is quoted too, or the line would open a block.
std::string entryLine(const std::string& key, const std::string& value) {
    std::string token = rpp::quote(key);
    if (token.front() == '<') {
        char mark = '`';
        for (const char candidate : {'"', '\'', '`'}) {
            if (key.find(candidate) == std::string::npos) {
                mark = candidate;
                break;
            }
        }
        // With all three quote characters in the key, backticks become single quotes, as in quote().
        std::replace(token.begin(), token.end(), mark, '\'');
        token = mark + token + mark;
    }
    return token + " " + rpp::quote(value);
}

// Of lines with the same key, the first one holds the value.
void readExtData(const rpp::Node& block, ExtData& data) {
    std::string key;
    std::string value;
    for (const rpp::Child& child : block.children()) {
        if (extEntry(child, key, value)) data.emplace(std::move(key), std::move(value));
    }
}

// The <EXT block to write: the one read with its entries brought up to date (an entry gone from the
// data loses its lines, a changed one its repeats, a new one goes last), or none when it would be
// empty and was not read empty.
std::optional<rpp::Node> extBlock(const rpp::Node* original, const ExtData& data) {
    if (!original && data.empty()) return std::nullopt;
    rpp::Node block(original ? original->header() : std::string("EXT"));
    static const Children none;
    ExtData read;
    std::string key;
    std::string value;
    for (const rpp::Child& child : original ? original->children() : none) {
        if (!extEntry(child, key, value)) {
            block.append(child);
            continue;
        }
        const auto [first, isFirst] = read.emplace(key, value);
        const auto now = data.find(key);
        if (now == data.end()) continue;
        if (!isFirst) {
            if (now->second == first->second) block.append(child);
            continue;
        }
        block.append(now->second == value ? child : rpp::Child(entryLine(key, now->second)));
    }
    for (const auto& [name, text] : data) {
        if (!read.count(name)) block.append(rpp::Child(entryLine(name, text)));
    }
    if (block.children().empty() && !(original && original->children().empty())) return std::nullopt;
    return block;
}

}  // namespace

RppOrigin trackOrigin(const rpp::Node& block) {
    auto stripped = std::make_shared<rpp::Node>(block.header());
    std::size_t envelopeSlot = rpp::Node::npos;
    std::size_t itemSlot = rpp::Node::npos;
    for (const rpp::Child& child : block.children()) {
        if (isTrackEnvelope(child)) {
            if (envelopeSlot == rpp::Node::npos) envelopeSlot = stripped->children().size();
        } else if (isItem(child)) {
            if (itemSlot == rpp::Node::npos) itemSlot = stripped->children().size();
        } else {
            stripped->append(child);
        }
    }
    const auto& kept = stripped->children();
    if (itemSlot == rpp::Node::npos) itemSlot = kept.size();
    if (envelopeSlot == rpp::Node::npos) {
        // Envelopes come before the FX chains.
        envelopeSlot = itemSlot;
        for (const char* tag : {"FXCHAIN", "FREEZE", "FXCHAIN_REC"}) {
            envelopeSlot = std::min(envelopeSlot, findBlock(kept, tag));
        }
    }
    RppOrigin origin;
    origin.node = std::move(stripped);
    origin.slots = {envelopeSlot, itemSlot};
    return origin;
}

std::unique_ptr<Track> readTrack(const rpp::Node& block, std::size_t line, ReadContext& context) {
    auto track = std::make_unique<Track>();
    const std::vector<std::string> header = block.headerTokens();
    if (header.size() > 1) track->guid = header[1];
    const std::vector<std::size_t> lines = childLines(block, line);
    bool extRead = false;  // only the first <EXT block holds the data
    for (std::size_t i = 0; i < block.children().size(); ++i) {
        const rpp::Child& child = block.children()[i];
        if (isItem(child)) {
            insertItem(*track, readItem(child.block(), lines[i], context));
            continue;
        }
        if (isTrackEnvelope(child)) {
            std::unique_ptr<Envelope> envelope = readEnvelope(child.block(), lines[i], context);
            envelope->name = trackEnvelopeName(envelope->chunkName);
            envelope->track = track.get();
            track->envelopes.push_back(std::move(envelope));
            continue;
        }
        if (child.isBlock() &&
            (child.block().tag() == kTrackChainTag || child.block().tag() == kInputChainTag)) {
            const std::size_t first = track->envelopes.size();
            FxChain& chain = child.block().tag() == kTrackChainTag ? track->fx : track->inputFx;
            chain = readFxChain(child.block(), lines[i], context,
                                &chain == &track->fx && !context.masterTrack ? &track->envelopes : nullptr);
            for (std::size_t e = first; e < track->envelopes.size(); ++e)
                track->envelopes[e]->track = track.get();
            continue;
        }
        if (child.isBlock()) {
            if (child.block().tag() == "EXT" && !extRead) readExtData(child.block(), track->extData);
            extRead = extRead || child.block().tag() == "EXT";
            continue;
        }
        const LineValues values(child.line(), lines[i]);
        const std::string& keyword = values.keyword();
        if (keyword == "NAME") {
            track->name = values.text(1);
        } else if (keyword == "VOLPAN") {
            track->volume = values.real(1, 1.0);
            track->pan = values.real(2, 0.0);
        } else if (keyword == "MUTESOLO") {
            track->mute = values.flag(1, false);
            track->solo = values.whole(2, 0);
        } else if (keyword == "ISBUS") {
            track->folderDepth = values.whole(2, 0);
        } else if (keyword == "BUSCOMP") {
            track->folderCompact = values.whole(1, 0);
        } else if (keyword == "SEL") {
            track->selected = values.flag(1, false);
        } else if (keyword == "TRACKHEIGHT") {
            track->heightOverride = values.whole(1, 0);
        } else if (keyword == "NCHAN") {
            track->channels = values.whole(1, 2);
        } else if (keyword == "AUTOMODE") {
            track->automationMode = values.whole(1, 0);
        } else if (keyword == "SPACER") {
            track->spacer = values.whole(1, 0);
        } else if (keyword == "TRACKID" && track->guid.empty()) {
            track->guid = values.text(1);
        }
    }
    if (track->guid.empty()) track->guid = context.guids.next();
    track->origin = trackOrigin(block);
    return track;
}

rpp::Node writeTrack(const Track& track, WriteContext& context) {
    const RppOrigin& origin = track.origin ? track.origin : newTrackOrigin();
    const rpp::Node& base = *origin.node;
    BlockEditor editor(base.children(), origin.slots);
    // A line the file did not have is added only for a value other than the host's default.
    const bool fresh = !track.origin;
    auto need = [&](bool notDefault) { return fresh || notDefault; };
    editor.edit("NAME", kTrackOrder, need(!track.name.empty()),
                [&](LineFields& f) { f.setText(1, track.name); });
    editor.edit("AUTOMODE", kTrackOrder, need(track.automationMode != 0),
                [&](LineFields& f) { f.setWhole(1, track.automationMode); });
    editor.edit("VOLPAN", kTrackOrder, need(track.volume != 1.0 || track.pan != 0.0), [&](LineFields& f) {
        f.setReal(1, track.volume);
        f.setReal(2, track.pan);
    });
    editor.edit("MUTESOLO", kTrackOrder, need(track.mute || track.solo != 0), [&](LineFields& f) {
        f.setWhole(1, track.mute ? 1 : 0);
        f.setWhole(2, track.solo);
    });
    editor.edit("ISBUS", kTrackOrder, need(track.folderDepth != 0), [&](LineFields& f) {
        f.setWhole(1, track.folderDepth > 0 ? 1 : track.folderDepth < 0 ? 2 : 0);
        f.setWhole(2, track.folderDepth);
    });
    editor.edit("BUSCOMP", kTrackOrder, need(track.folderCompact != 0),
                [&](LineFields& f) { f.setWhole(1, track.folderCompact); });
    editor.edit("SPACER", kTrackOrder, track.spacer != 0,
                [&](LineFields& f) { f.setWhole(1, track.spacer); });
    editor.edit("SEL", kTrackOrder, need(track.selected),
                [&](LineFields& f) { f.setWhole(1, track.selected ? 1 : 0); });
    editor.edit("TRACKHEIGHT", kTrackOrder, need(track.heightOverride != 0),
                [&](LineFields& f) { f.setWhole(1, track.heightOverride); });
    editor.edit("NCHAN", kTrackOrder, need(track.channels != 2),
                [&](LineFields& f) { f.setWhole(1, track.channels); });
    editor.edit("TRACKID", kTrackOrder, fresh, [&](LineFields& f) { f.setText(1, track.guid); });
    if (fresh) fitToVersion(editor, context.fileVersion);

    // The extension data goes where its block was, or before the envelopes.
    std::vector<rpp::Child> envelopes;
    const std::size_t ext = findBlock(editor.children(), "EXT");
    const rpp::Node* originalExt = ext == rpp::Node::npos ? nullptr : &editor.children()[ext].block();
    std::optional<rpp::Node> extension = extBlock(originalExt, track.extData);
    if (ext == rpp::Node::npos && extension) envelopes.emplace_back(std::move(*extension));
    if (ext != rpp::Node::npos && extension && *extension != *originalExt) {
        editor.replace(ext, rpp::Child(std::move(*extension)));
    }
    for (const auto& envelope : track.envelopes) {
        if (!envelope->isFx()) envelopes.emplace_back(writeEnvelope(*envelope, envelope->chunkName, context));
    }
    std::vector<rpp::Child> items;
    items.reserve(track.items.size());
    for (const auto& item : track.items) items.emplace_back(writeItem(*item, context));

    const std::vector<std::string> header = base.headerTokens();
    // Quoted as any token, so that a GUID read with odd characters still makes a one-line header.
    rpp::Node block(header.size() > 1 && header[1] == track.guid ? base.header()
                                                                 : "TRACK " + rpp::quote(track.guid));
    block.children() = editor.assemble({std::move(envelopes), std::move(items)});
    placeFxChain(block.children(), track.fx, kTrackChainTag, track.envelopes, context,
                 {"FREEZE", kInputChainTag, "ITEM"});
    placeFxChain(block.children(), track.inputFx, kInputChainTag, track.envelopes, context, {"ITEM"});
    if (ext != rpp::Node::npos && !extension) {
        // The block read is the first EXT block among the children, before whatever the groups added.
        Children& children = block.children();
        children.erase(children.begin() + static_cast<std::ptrdiff_t>(findBlock(children, "EXT")));
    }
    return block;
}

}  // namespace sim::projectfile
