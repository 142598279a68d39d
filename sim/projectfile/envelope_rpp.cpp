#include "projectfile/envelope_rpp.h"

#include <cmath>

#include "projectfile/fields.h"
#include "projectfile/new_objects.h"
#include "projectfile/tree.h"
#include "rpp/tokens.h"

namespace sim::projectfile {

namespace {

constexpr int kPointDecimals = 8;  // as the host prints PT lines
const std::initializer_list<std::string_view> kOrder = {"EGUID",      "ACT", "VIS",
                                                        "LANEHEIGHT", "ARM", "DEFSHAPE"};

bool isPoint(const rpp::Child& child) {
    return !child.isBlock() && rpp::firstToken(child.line()) == "PT";
}
bool isInstance(const rpp::Child& child) {
    return !child.isBlock() && rpp::firstToken(child.line()) == "POOLEDENVINST";
}

EnvelopePoint readPoint(const LineValues& values) {
    EnvelopePoint point;
    point.time = values.real(1, 0.0);
    point.value = values.real(2, 0.0);
    point.shape = values.whole(3, 0);
    point.selected = values.flag(5, false);
    point.tension = values.real(7, 0.0);
    return point;
}

bool samePoint(const EnvelopePoint& a, const EnvelopePoint& b) {
    return a.time == b.time && a.value == b.value && a.shape == b.shape && a.selected == b.selected &&
           a.tension == b.tension;
}

// A PT line for `point`: the line it was read from when it still says the same, else that line with
// the changed fields (its other fields kept: the time signature of a tempo point, ...), else a new line
// with the default fields left out.
std::string pointLine(const EnvelopePoint& point) {
    const bool known = !point.rppLine.empty();
    if (known && samePoint(readPoint(LineValues(point.rppLine, 0)), point)) return point.rppLine;
    LineFields fields(known ? std::string_view(point.rppLine) : std::string_view("PT"));
    fields.setReal(1, point.time, kPointDecimals);
    fields.setReal(2, point.value, kPointDecimals);
    fields.setWhole(3, point.shape);
    if (point.selected || point.tension != 0.0 || fields.size() > 5)
        fields.setWhole(5, point.selected ? 1 : 0);
    if (point.tension != 0.0 || fields.size() > 7) fields.setReal(7, point.tension, kPointDecimals);
    return fields.text();
}

// Automation items play their pool from `startOffset` at `rate`.
struct Playback {
    double startOffset = 0.0;
    double rate = 1.0;
    double toPool(double time, double position) const { return (time - position) * rate + startOffset; }
    double fromPool(double time, double position) const { return position + (time - startOffset) / rate; }
};

Playback playbackOf(const LineValues& values) {
    Playback playback;
    playback.startOffset = values.real(4, 0.0);
    playback.rate = values.real(5, 1.0);
    if (!(playback.rate > 0.0)) playback.rate = 1.0;
    return playback;
}

// Pools count their time in quarter notes, at the project's tempo.
double secondsPerQuarter(double tempo) {
    return tempo > 0.0 ? 60.0 / tempo : 0.5;
}

bool closeEnough(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

}  // namespace

// The points keep their own lines (EnvelopePoint::rppLine), so that a line stays with its point when
// points are added or removed before it.
RppOrigin envelopeOrigin(const rpp::Node& block) {
    auto stripped = std::make_shared<rpp::Node>(block.header());
    std::size_t instanceSlot = rpp::Node::npos;
    std::size_t pointSlot = rpp::Node::npos;
    for (const rpp::Child& child : block.children()) {
        if (isPoint(child)) {
            if (pointSlot == rpp::Node::npos) pointSlot = stripped->children().size();
        } else if (isInstance(child)) {
            if (instanceSlot == rpp::Node::npos) instanceSlot = stripped->children().size();
        } else {
            stripped->append(child);
        }
    }
    if (pointSlot == rpp::Node::npos) pointSlot = stripped->children().size();
    if (instanceSlot == rpp::Node::npos) instanceSlot = pointSlot;
    RppOrigin origin;
    origin.node = std::move(stripped);
    origin.slots = {instanceSlot, pointSlot};
    return origin;
}

std::unique_ptr<Envelope> readEnvelope(const rpp::Node& block, std::size_t line, ReadContext& context) {
    auto envelope = std::make_unique<Envelope>();
    envelope->chunkName = std::string(block.tag());
    const std::vector<std::size_t> lines = childLines(block, line);
    for (std::size_t i = 0; i < block.children().size(); ++i) {
        const rpp::Child& child = block.children()[i];
        if (child.isBlock()) continue;
        const LineValues values(child.line(), lines[i]);
        const std::string& keyword = values.keyword();
        if (keyword == "PT") {
            envelope->points.push_back(readPoint(values));
            envelope->points.back().rppLine = child.line();
        } else if (keyword == "POOLEDENVINST") {
            AutomationItem item;
            item.pool = values.whole(1, 0);
            item.position = values.real(2, 0.0);
            item.length = values.real(3, 0.0);
            item.selected = values.flag(6, false);
            const Playback playback = playbackOf(values);
            auto pool = context.pools.find(item.pool);
            if (pool != context.pools.end()) {
                for (EnvelopePoint point : pool->second) {
                    point.time = playback.fromPool(point.time, item.position);
                    item.points.push_back(point);
                }
            }
            item.origin.lines = std::make_shared<std::vector<std::string>>(1, child.line());
            envelope->automationItems.push_back(std::move(item));
        } else if (keyword == "EGUID") {
            envelope->guid = values.text(1);
        } else if (keyword == "ACT") {
            envelope->active = values.flag(1, true);
        } else if (keyword == "VIS") {
            envelope->visible = values.flag(1, true);
            envelope->lane = values.flag(2, true);
        }
    }
    // Points are kept in time order; a file with them out of order is put right.
    sortPoints(envelope->points);
    if (envelope->guid.empty()) envelope->guid = context.guids.next();
    envelope->origin = envelopeOrigin(block);
    return envelope;
}

rpp::Node writeEnvelope(const Envelope& envelope, const std::string& tag, WriteContext& context) {
    const RppOrigin& origin = envelope.origin ? envelope.origin : newEnvelopeOrigin();
    const rpp::Node& base = *origin.node;
    const std::string_view rest = std::string_view(base.header()).substr(base.tag().size());
    rpp::Node block(tag + std::string(rest));
    BlockEditor editor(base.children(), origin.slots);

    editor.edit("EGUID", kOrder, findLine(base.children(), "EGUID") != rpp::Node::npos || !envelope.origin,
                [&](LineFields& f) { f.setText(1, envelope.guid); });
    editor.edit("ACT", kOrder, true, [&](LineFields& f) { f.setWhole(1, envelope.active ? 1 : 0); });
    editor.edit("VIS", kOrder, true, [&](LineFields& f) {
        f.setWhole(1, envelope.visible ? 1 : 0);
        f.setWhole(2, envelope.lane ? 1 : 0);
        if (f.size() < 4) f.setRaw(3, "1");
    });

    std::vector<rpp::Child> instances;
    for (const AutomationItem& item : envelope.automationItems) {
        int pool = item.pool;
        if (pool <= 0) {
            auto made = context.newPools.find(&item);
            if (made == context.newPools.end())
                made = context.newPools.emplace(&item, context.nextPool++).first;
            pool = made->second;
        }
        const bool known = item.origin.lines && !item.origin.lines->empty();
        LineFields fields(known ? std::string_view(item.origin.lines->front())
                                : std::string_view("POOLEDENVINST 0 0 0 0 1 0 0.5 1 1 0 0 0 0 0 0.012 0"));
        fields.setWhole(1, pool);
        fields.setReal(2, item.position);
        fields.setReal(3, item.length);
        fields.setWhole(6, item.selected ? 1 : 0);
        if (!known) fields.setWhole(12, pool);
        const std::string text = fields.text();
        instances.emplace_back(text);

        // The first instance of a pool says what its points are.
        if (!context.pools.count(pool)) {
            const Playback playback = playbackOf(LineValues(text, 0));
            EnvelopePoints points;
            for (EnvelopePoint point : item.points) {
                point.time = playback.toPool(point.time, item.position);
                points.push_back(point);
            }
            context.pools.emplace(pool, std::move(points));
            // The item plays the pool from its start offset to its end.
            context.newPoolLengths.emplace(pool, playback.startOffset + item.length * playback.rate);
        }
    }

    std::vector<rpp::Child> points;
    points.reserve(envelope.points.size());
    for (const EnvelopePoint& point : envelope.points) points.emplace_back(pointLine(point));

    block.children() = editor.assemble({std::move(instances), std::move(points)});
    return block;
}

void readPool(const rpp::Node& block, std::size_t line, double tempo, PoolPoints& pools) {
    const std::vector<std::size_t> lines = childLines(block, line);
    int id = 0;
    EnvelopePoints points;
    for (std::size_t i = 0; i < block.children().size(); ++i) {
        const rpp::Child& child = block.children()[i];
        if (child.isBlock()) continue;
        const LineValues values(child.line(), lines[i]);
        if (values.keyword() == "ID") {
            id = values.whole(1, 0);
        } else if (values.keyword() == "PPT") {
            EnvelopePoint point;
            point.time = values.real(1, 0.0) * secondsPerQuarter(tempo);
            point.value = values.real(2, 0.0);
            point.shape = values.whole(3, 0);
            point.tension = values.real(4, 0.0);
            points.push_back(point);
        }
    }
    if (id > 0) pools[id] = std::move(points);
}

int poolIdOf(const rpp::Node& pool) {
    const std::vector<std::string> tokens = pool.lineTokens("ID");
    int id = 0;
    return tokens.size() > 1 && parseWhole(tokens[1], id) ? id : 0;
}

rpp::Node writePool(const rpp::Node* original, int id, const EnvelopePoints& points, double tempo,
                    double length) {
    const double quarters = 1.0 / secondsPerQuarter(tempo);
    if (original) {
        // Unchanged points keep their lines (the host ends them with a blank).
        PoolPoints read;
        readPool(*original, 0, tempo, read);
        const EnvelopePoints& was = read[id];
        bool same = was.size() == points.size();
        for (std::size_t i = 0; same && i < points.size(); ++i) {
            same = closeEnough(was[i].time, points[i].time) && was[i].value == points[i].value &&
                   was[i].shape == points[i].shape && was[i].tension == points[i].tension;
        }
        if (same) return *original;
    }
    rpp::Node block("POOLEDENV");
    Children kept;
    std::size_t place = rpp::Node::npos;
    if (original) {
        for (const rpp::Child& child : original->children()) {
            const bool point = !child.isBlock() && rpp::firstToken(child.line()) == "PPT";
            if (point && place == rpp::Node::npos) place = kept.size();
            if (!point) kept.push_back(child);
        }
    } else {
        kept.emplace_back("ID " + std::to_string(id));
        kept.emplace_back("NAME " + rpp::quote(std::to_string(id)));
        kept.emplace_back("SRCLEN " + formatNumber(length * quarters));
        kept.emplace_back("LFO 0 0 0 0 0 0 0");
    }
    if (place == rpp::Node::npos) place = kept.size();
    std::vector<rpp::Child> lines;
    for (const EnvelopePoint& point : points) {
        lines.emplace_back("PPT " + formatNumber(point.time * quarters, kPointDecimals) + " " +
                           formatNumber(point.value, kPointDecimals) + " " + std::to_string(point.shape) +
                           " " + formatNumber(point.tension, kPointDecimals) + " ");
    }
    block.children() = BlockEditor(std::move(kept), {place}).assemble({std::move(lines)});
    return block;
}

}  // namespace sim::projectfile
