#include "projectfile/item_rpp.h"

#include <algorithm>

#include "projectfile/envelope_rpp.h"
#include "projectfile/fields.h"
#include "projectfile/fx_rpp.h"
#include "projectfile/new_objects.h"
#include "projectfile/source_rpp.h"
#include "projectfile/tree.h"
#include "projectfile/version_fields.h"
#include "rpp/tokens.h"

namespace sim::projectfile {

namespace {

const std::initializer_list<std::string_view> kItemOrder = {
    "POSITION", "SNAPOFFS", "LENGTH", "LOOP",     "ALLTAKES", "COLOR", "BEAT",  "FADEIN", "FADEOUT",
    "MUTE",     "LOCK",     "GROUP",  "FADEFLAG", "SEL",      "YPOS",  "IGUID", "IID",    "VOLPAN"};
const std::initializer_list<std::string_view> kTakeOrder = {
    "NAME", "VOLPAN", "TAKEVOLPAN", "SOFFS", "PLAYRATE", "CHANMODE", "GUID", "RECPASS", "TKM"};

bool startsTake(const rpp::Child& child) {
    if (child.isBlock()) return child.block().tag() == "SOURCE";
    static const std::string_view keywords[] = {"NAME",     "VOLPAN", "TAKEVOLPAN", "SOFFS",  "PLAYRATE",
                                                "CHANMODE", "GUID",   "TAKE",       "RECPASS"};
    const std::string_view keyword = rpp::firstToken(child.line());
    return std::find(std::begin(keywords), std::end(keywords), keyword) != std::end(keywords);
}

bool isTakeLine(const rpp::Child& child) {
    return !child.isBlock() && rpp::firstToken(child.line()) == "TAKE";
}

bool isTakeEnvelope(const rpp::Child& child) {
    return child.isBlock() && !takeEnvelopeName(std::string(child.block().tag())).empty();
}

// The takes of an item block: where each one's children start and end, and its TAKE line.
struct Segment {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string separator;  // empty for the first take
};

bool isVolumeLine(const rpp::Child& child) {
    return !child.isBlock() && rpp::firstToken(child.line()) == "VOLPAN";
}

// Where the takes start; an item without a take may still have a VOLPAN line, for its own volume.
std::size_t firstTakeChild(const rpp::Node& block) {
    const auto& children = block.children();
    std::size_t first = children.size();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!startsTake(children[i])) continue;
        if (!isVolumeLine(children[i])) return first == children.size() ? i : first;
        if (first == children.size()) first = i;
    }
    return children.size();
}

std::vector<Segment> segments(const rpp::Node& block) {
    const auto& children = block.children();
    std::vector<Segment> found;
    const std::size_t start = firstTakeChild(block);
    if (start == children.size()) return found;
    Segment current{start, start, {}};
    for (std::size_t i = start; i < children.size(); ++i) {
        if (isTakeLine(children[i])) {
            current.end = i;
            found.push_back(current);
            current = Segment{i + 1, i + 1, children[i].line()};
        }
    }
    current.end = children.size();
    found.push_back(current);
    // No first take's lines before the first TAKE line: the first take is an empty one.
    return found;
}

bool hasToken(const std::string& line, std::string_view token) {
    const std::vector<std::string> tokens = rpp::tokenize(line);
    return std::find(tokens.begin() + (tokens.empty() ? 0 : 1), tokens.end(), token) != tokens.end();
}

void readFade(const LineValues& values, Fade& fade) {
    fade.shape = values.whole(1, 0);
    fade.length = values.real(2, 0.0);
    const double automatic = values.real(3, 0.0);
    fade.autoLength = automatic > 0.0 ? automatic : -1.0;
    fade.direction = values.real(6, 0.0);
}

void writeFade(LineFields& fields, const Fade& fade) {
    const std::string before = fields.text();
    fields.setWhole(1, fade.shape);
    if (fields.text() != before) fields.setWhole(4, fade.shape);
    fields.setReal(2, fade.length);
    // The file says 0 where the model says -1: no automatic fade.
    const double automatic = fade.autoLength > 0.0 ? fade.autoLength : 0.0;
    const std::string beforeAuto = fields.text();
    double current = 0.0;
    LineValues now(before, 0);
    if (!(now.size() > 3 && parseReal(now.text(3), current) && current <= 0.0 && automatic == 0.0)) {
        fields.setReal(3, automatic);
    }
    if (fields.text() != beforeAuto) fields.setWhole(5, automatic > 0.0 ? 1 : 0);
    const std::string beforeDirection = fields.text();
    fields.setReal(6, fade.direction);
    if (fields.text() != beforeDirection && fields.size() > 7) fields.setReal(7, fade.direction);
}

bool sameFade(const Fade& a, const Fade& b) {
    return a.length == b.length &&
           (a.autoLength > 0.0 ? a.autoLength : -1.0) == (b.autoLength > 0.0 ? b.autoLength : -1.0) &&
           a.shape == b.shape && a.direction == b.direction;
}

// When the fades changed places (a reverse swaps them), each line goes with its fade: the fields the
// model does not hold (a shape of 5.1, the fields of newer versions) are the fade's own.
void followSwappedFades(BlockEditor& editor, const Item& item) {
    const std::size_t in = findLine(editor.children(), "FADEIN");
    const std::size_t out = findLine(editor.children(), "FADEOUT");
    if (in == rpp::Node::npos || out == rpp::Node::npos) return;
    const std::string inLine = editor.children()[in].line();
    const std::string outLine = editor.children()[out].line();
    Fade wasIn, wasOut;
    readFade(LineValues(inLine, 0), wasIn);
    readFade(LineValues(outLine, 0), wasOut);
    if (sameFade(wasIn, wasOut) || !sameFade(item.fadeIn, wasOut) || !sameFade(item.fadeOut, wasIn)) return;
    LineFields movedIn(outLine);
    movedIn.setRaw(0, "FADEIN");
    LineFields movedOut(inLine);
    movedOut.setRaw(0, "FADEOUT");
    editor.replace(in, movedIn.text());
    editor.replace(out, movedOut.text());
}

std::unique_ptr<Take> readTake(const rpp::Node& block, const std::vector<std::size_t>& lines,
                               const Segment& segment, ReadContext& context, double* itemVolume) {
    auto take = std::make_unique<Take>();
    take->source->type.clear();
    const auto& children = block.children();
    std::vector<rpp::Child> own;
    for (std::size_t i = segment.begin; i < segment.end; ++i) {
        const rpp::Child& child = children[i];
        own.push_back(child);
        if (child.isBlock()) {
            if (child.block().tag() == "SOURCE") {
                // A take without a type would be written back as an empty take, without this block.
                if (child.block().headerTokens().size() < 2)
                    throw ConversionError(lines[i], "a source block without a type");
                readSource(child.block(), context.tempo, *take->source, take->reverse);
            } else if (isTakeEnvelope(child)) {
                std::unique_ptr<Envelope> envelope = readEnvelope(child.block(), lines[i], context);
                envelope->name = takeEnvelopeName(envelope->chunkName);
                envelope->take = take.get();
                take->envelopes.push_back(std::move(envelope));
            } else if (child.block().tag() == kTakeChainTag) {
                const std::size_t first = take->envelopes.size();
                take->fx = readFxChain(child.block(), lines[i], context, &take->envelopes);
                for (std::size_t e = first; e < take->envelopes.size(); ++e)
                    take->envelopes[e]->take = take.get();
            }
            continue;
        }
        const LineValues values(child.line(), lines[i]);
        const std::string& keyword = values.keyword();
        if (keyword == "NAME") {
            take->name = values.text(1);
        } else if (keyword == "VOLPAN") {
            if (itemVolume) *itemVolume = values.real(1, 1.0);
            take->pan = values.real(2, 0.0);
            take->volume = values.real(3, 1.0);
        } else if (keyword == "TAKEVOLPAN") {
            take->pan = values.real(1, 0.0);
            take->volume = values.real(2, 1.0);
        } else if (keyword == "SOFFS") {
            take->offset = values.real(1, 0.0);
        } else if (keyword == "PLAYRATE") {
            take->playRate = values.real(1, 1.0);
            if (!(take->playRate > 0.0))
                throw ConversionError(values.number(), "the play rate must be positive");
            take->preservePitch = values.flag(2, true);
            take->pitch = values.real(3, 0.0);
        } else if (keyword == "CHANMODE") {
            take->channelMode = values.whole(1, 0);
        } else if (keyword == "GUID") {
            take->guid = values.text(1);
        } else if (keyword == "SM") {
            // Markers separated by "+", each "position source-position [more]"; each keeps its fields.
            StretchMarker marker;
            for (std::size_t f = 1; f <= values.size(); ++f) {
                if (f == values.size() || values.text(f) == "+") {
                    if (marker.rppFields.size() >= 2) take->stretchMarkers.push_back(std::move(marker));
                    marker = StretchMarker();
                    continue;
                }
                const double number = values.real(f, 0.0);
                if (marker.rppFields.empty()) marker.position = number;
                if (marker.rppFields.size() == 1) marker.sourcePosition = number;
                marker.rppFields.push_back(values.text(f));
            }
        }
    }
    if (take->guid.empty()) take->guid = context.guids.next();
    take->origin = takeOrigin(segment.separator, own);
    return take;
}

// Each marker is written with the fields it was read with, its position and source position brought up
// to date; a new marker has just those two.
std::string stretchMarkerLine(const std::vector<StretchMarker>& markers) {
    std::string line = "SM";
    for (std::size_t m = 0; m < markers.size(); ++m) {
        if (m > 0) line += " +";
        std::vector<std::string> fields = markers[m].rppFields;
        fields.resize(std::max<std::size_t>(fields.size(), 2));
        double value = 0.0;
        if (!(parseReal(fields[0], value) && value == markers[m].position))
            fields[0] = formatNumber(markers[m].position);
        if (!(parseReal(fields[1], value) && value == markers[m].sourcePosition)) {
            fields[1] = formatNumber(markers[m].sourcePosition);
        }
        for (const std::string& field : fields) line += " " + field;
    }
    return line;
}

std::string separatorLine(const std::string& original, bool active, bool empty) {
    if (!original.empty() && hasToken(original, "SEL") == active && hasToken(original, "NULL") == empty) {
        return original;
    }
    std::string line = "TAKE";
    if (active) line += " SEL";
    if (empty) line += " NULL";
    return line;
}

std::vector<rpp::Child> writeTake(const Take& take, std::size_t index, bool active, double itemVolume,
                                  WriteContext& context) {
    const bool first = index == 0;
    const RppOrigin& origin = take.origin ? take.origin : newTakeOrigin(first);
    const rpp::Node& base = *origin.node;
    const bool empty = take.source->type.empty();
    BlockEditor editor(base.children(), origin.slots);

    // The first take's volume line also holds the item's volume; a take that moves to or from the
    // first place changes its line's form.
    const std::size_t takeVolPan = findLine(editor.children(), "TAKEVOLPAN");
    const std::size_t volPan = findLine(editor.children(), "VOLPAN");
    if (first && takeVolPan != rpp::Node::npos) {
        const LineValues was(editor.children()[takeVolPan].line(), 0);
        editor.replace(takeVolPan, rpp::joinTokens({"VOLPAN", "1", was.text(1, "0"), was.text(2, "1"),
                                                    was.text(3, "-1")}));
    } else if (!first && volPan != rpp::Node::npos) {
        const LineValues was(editor.children()[volPan].line(), 0);
        editor.replace(
            volPan, rpp::joinTokens({"TAKEVOLPAN", was.text(2, "0"), was.text(3, "1"), was.text(4, "-1")}));
    }

    // A VOLPAN line alone reads back as the volume of an item without a take: an empty first take whose
    // other lines name no take keeps its NAME line, so that it stays a take.
    const bool onlyVolumeMarksTake =
        first &&
        std::none_of(editor.children().begin(), editor.children().end(),
                     [](const rpp::Child& child) { return startsTake(child) && !isVolumeLine(child); });
    editor.edit("NAME", kTakeOrder, !empty || onlyVolumeMarksTake,
                [&](LineFields& f) { f.setText(1, take.name); });
    if (first) {
        editor.edit("VOLPAN", kTakeOrder, !empty, [&](LineFields& f) {
            f.setReal(1, itemVolume);
            f.setReal(2, take.pan);
            f.setReal(3, take.volume);
        });
    } else {
        editor.edit("TAKEVOLPAN", kTakeOrder, !empty, [&](LineFields& f) {
            f.setReal(1, take.pan);
            f.setReal(2, take.volume);
        });
    }
    editor.edit("SOFFS", kTakeOrder, !empty, [&](LineFields& f) {
        const std::string before = f.text();
        f.setReal(1, take.offset);
        // MIDI takes also say the offset in quarter notes; the field follows the seconds when they change.
        if (take.source->isMidi() && (f.text() != before || !take.origin)) {
            f.setReal(2, take.offset * context.tempo / 60.0);
        }
    });
    editor.edit("PLAYRATE", kTakeOrder, !empty, [&](LineFields& f) {
        f.setReal(1, take.playRate);
        f.setWhole(2, take.preservePitch ? 1 : 0);
        f.setReal(3, take.pitch);
    });
    editor.edit("CHANMODE", kTakeOrder, !empty, [&](LineFields& f) { f.setWhole(1, take.channelMode); });
    editor.edit("GUID", kTakeOrder, !empty, [&](LineFields& f) { f.setText(1, take.guid); });
    std::vector<rpp::Child> source;
    if (!empty) source.emplace_back(writeSource(*take.source, take.reverse, context.tempo));
    // A take's stretch markers stay on their line; a new line goes right after the source block.
    if (take.stretchMarkers.empty()) {
        editor.remove("SM");
    } else if (findLine(editor.children(), "SM") != rpp::Node::npos) {
        const std::string line = stretchMarkerLine(take.stretchMarkers);
        editor.edit("SM", kTakeOrder, true, [&](LineFields& f) {
            if (f.text() != line) f = LineFields(line);
        });
    } else {
        source.emplace_back(stretchMarkerLine(take.stretchMarkers));
    }
    std::vector<rpp::Child> envelopes;
    for (const auto& envelope : take.envelopes) {
        if (!envelope->isFx()) envelopes.emplace_back(writeEnvelope(*envelope, envelope->chunkName, context));
    }

    std::vector<rpp::Child> out;
    if (!first) out.emplace_back(separatorLine(base.header(), active, empty));
    for (rpp::Child& child : editor.assemble({std::move(source), std::move(envelopes)}))
        out.push_back(std::move(child));
    // A new chain goes after the source and its stretch markers, before the take's envelopes.
    placeFxChain(out, take.fx, kTakeChainTag, take.envelopes, context,
                 {"VOLENV", "PANENV", "MUTEENV", "PITCHENV"});
    return out;
}

}  // namespace

RppOrigin takeOrigin(const std::string& separator, const std::vector<rpp::Child>& segment) {
    auto stripped = std::make_shared<rpp::Node>(separator);
    std::size_t sourceSlot = rpp::Node::npos;
    std::size_t envelopeSlot = rpp::Node::npos;
    for (const rpp::Child& child : segment) {
        if (child.isBlock() && child.block().tag() == "SOURCE" && sourceSlot == rpp::Node::npos) {
            sourceSlot = stripped->children().size();
        } else if (isTakeEnvelope(child)) {
            if (envelopeSlot == rpp::Node::npos) envelopeSlot = stripped->children().size();
        } else {
            stripped->append(child);
        }
    }
    if (sourceSlot == rpp::Node::npos) sourceSlot = stripped->children().size();
    if (envelopeSlot == rpp::Node::npos) {
        // After the source and the take's FX chain.
        envelopeSlot = sourceSlot;
        const std::size_t fx = findBlock(stripped->children(), "TAKEFX");
        if (fx != rpp::Node::npos && fx >= sourceSlot) envelopeSlot = fx + 1;
    }
    RppOrigin origin;
    origin.node = std::move(stripped);
    origin.slots = {sourceSlot, envelopeSlot};
    return origin;
}

RppOrigin itemOrigin(const rpp::Node& block) {
    auto stripped = std::make_shared<rpp::Node>(block.header());
    const std::size_t start = firstTakeChild(block);
    for (std::size_t i = 0; i < start; ++i) stripped->append(block.children()[i]);
    RppOrigin origin;
    origin.node = std::move(stripped);
    origin.slots = {start};
    return origin;
}

std::unique_ptr<Item> readItem(const rpp::Node& block, std::size_t line, ReadContext& context) {
    auto item = std::make_unique<Item>();
    const std::vector<std::size_t> lines = childLines(block, line);
    const std::size_t start = firstTakeChild(block);
    for (std::size_t i = 0; i < start; ++i) {
        const rpp::Child& child = block.children()[i];
        if (child.isBlock()) continue;
        const LineValues values(child.line(), lines[i]);
        const std::string& keyword = values.keyword();
        if (keyword == "POSITION")
            item->position = values.real(1, 0.0);
        else if (keyword == "SNAPOFFS")
            item->snapOffset = values.real(1, 0.0);
        else if (keyword == "LENGTH")
            item->length = values.real(1, 0.0);
        else if (keyword == "LOOP")
            item->loopSource = values.flag(1, false);
        else if (keyword == "MUTE")
            item->mute = values.flag(1, false);
        else if (keyword == "LOCK")
            item->lock = values.whole(1, 0);
        else if (keyword == "SEL")
            item->selected = values.flag(1, false);
        else if (keyword == "IGUID")
            item->guid = values.text(1);
        else if (keyword == "FADEIN")
            readFade(values, item->fadeIn);
        else if (keyword == "FADEOUT")
            readFade(values, item->fadeOut);
        else if (keyword == "VOLPAN")
            item->volume = values.real(1, 1.0);  // an item without a take
    }
    if (item->length < 0.0) throw ConversionError(line, "an item with a negative length");
    const std::vector<Segment> takes = segments(block);
    for (std::size_t t = 0; t < takes.size(); ++t) {
        item->takes.push_back(readTake(block, lines, takes[t], context, t == 0 ? &item->volume : nullptr));
        item->takes.back()->item = item.get();
        if (hasToken(takes[t].separator, "SEL")) item->activeTake = static_cast<int>(t);
    }
    if (item->guid.empty()) item->guid = context.guids.next();
    item->origin = itemOrigin(block);
    return item;
}

rpp::Node writeItem(const Item& item, WriteContext& context) {
    const RppOrigin& origin = item.origin ? item.origin : newItemOrigin();
    const rpp::Node& base = *origin.node;
    BlockEditor editor(base.children(), origin.slots);
    // A line the file did not have is added only for a value other than the host's default.
    const bool fresh = !item.origin;
    auto need = [&](bool notDefault) { return fresh || notDefault; };
    auto fadeSet = [](const Fade& fade) {
        return fade.length != 0.0 || fade.autoLength > 0.0 || fade.shape != 0;
    };
    editor.edit("POSITION", kItemOrder, true, [&](LineFields& f) { f.setReal(1, item.position); });
    editor.edit("SNAPOFFS", kItemOrder, need(item.snapOffset != 0.0),
                [&](LineFields& f) { f.setReal(1, item.snapOffset); });
    editor.edit("LENGTH", kItemOrder, true, [&](LineFields& f) { f.setReal(1, item.length); });
    editor.edit("LOOP", kItemOrder, need(item.loopSource),
                [&](LineFields& f) { f.setWhole(1, item.loopSource ? 1 : 0); });
    followSwappedFades(editor, item);
    editor.edit("FADEIN", kItemOrder, need(fadeSet(item.fadeIn)),
                [&](LineFields& f) { writeFade(f, item.fadeIn); });
    editor.edit("FADEOUT", kItemOrder, need(fadeSet(item.fadeOut)),
                [&](LineFields& f) { writeFade(f, item.fadeOut); });
    editor.edit("MUTE", kItemOrder, need(item.mute),
                [&](LineFields& f) { f.setWhole(1, item.mute ? 1 : 0); });
    // LOCK is written only for a locked item.
    if (item.lock != 0) {
        editor.edit("LOCK", kItemOrder, true, [&](LineFields& f) { f.setWhole(1, item.lock); });
    } else {
        editor.remove("LOCK");
    }
    editor.edit("SEL", kItemOrder, need(item.selected),
                [&](LineFields& f) { f.setWhole(1, item.selected ? 1 : 0); });
    editor.edit("IGUID", kItemOrder, fresh, [&](LineFields& f) { f.setText(1, item.guid); });
    // The first take's VOLPAN line holds the item's volume; an item without a take has a line of its own.
    if (item.takes.empty()) {
        editor.edit("VOLPAN", kItemOrder, item.volume != 1.0, [&](LineFields& f) {
            f.setReal(1, item.volume);
            if (f.size() < 5) {
                f.setRaw(2, "0");
                f.setRaw(3, "1");
                f.setRaw(4, "-1");
            }
        });
    } else {
        editor.remove("VOLPAN");
    }

    if (fresh) fitToVersion(editor, context.fileVersion);
    if (fresh && context.nextItemId > 0) {
        const long long number = context.nextItemId++;
        editor.edit("IID", kItemOrder, true, [&](LineFields& f) { f.setWhole(1, number); });
    }

    std::vector<rpp::Child> takes;
    for (std::size_t t = 0; t < item.takes.size(); ++t) {
        const bool active = static_cast<int>(t) == item.activeTake;
        for (rpp::Child& child : writeTake(*item.takes[t], t, active, item.volume, context)) {
            takes.push_back(std::move(child));
        }
    }
    rpp::Node block(base.header());
    block.children() = editor.assemble({std::move(takes)});
    return block;
}

}  // namespace sim::projectfile
