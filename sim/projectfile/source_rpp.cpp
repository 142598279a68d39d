#include "projectfile/source_rpp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "projectfile/fields.h"
#include "rpp/tokens.h"

namespace sim::projectfile {

namespace {

constexpr int kReverseMode = 2;  // MODE bit of a section source played backwards
constexpr int kTicksPerQuarter = 960;

std::string typeOf(const rpp::Node& block) {
    const std::vector<std::string> header = block.headerTokens();
    return header.size() > 1 ? header[1] : std::string();
}

// Field `field` of the first line with `keyword`; `fallback` when there is none or it is no number.
double realOf(const rpp::Node& block, std::string_view keyword, double fallback, std::size_t field = 1) {
    const std::vector<std::string> tokens = block.lineTokens(keyword);
    double value = 0.0;
    return tokens.size() > field && parseReal(tokens[field], value) ? value : fallback;
}

// The MODE bits; a value no int holds has none.
int modeOf(const rpp::Node& section) {
    const std::vector<std::string> tokens = section.lineTokens("MODE");
    int mode = 0;
    return tokens.size() > 1 && parseWhole(tokens[1], mode) ? mode : 0;
}

// The source inside a section source that plays a whole source backwards, or null.
const rpp::Node* reversedWhole(const rpp::Node& block) {
    if (typeOf(block) != "SECTION" || (modeOf(block) & kReverseMode) == 0 ||
        realOf(block, "STARTPOS", 0.0) != 0.0) {
        return nullptr;
    }
    const std::vector<const rpp::Node*> nested = block.blocks("SOURCE");
    return nested.size() == 1 ? nested.front() : nullptr;
}

const rpp::Node* fileHolder(const rpp::Node& source) {
    if (source.findLine("FILE") != rpp::Node::npos) return &source;
    for (const rpp::Node* nested : source.blocks("SOURCE")) {
        if (const rpp::Node* holder = fileHolder(*nested)) return holder;
    }
    return nullptr;
}

rpp::Node* fileHolder(rpp::Node& source) {
    return const_cast<rpp::Node*>(fileHolder(static_cast<const rpp::Node&>(source)));
}

// The host writes a file name in double quotes whatever it holds, unless it holds one itself.
std::string fileToken(const std::string& file) {
    return file.find('"') == std::string::npos ? '"' + file + '"' : rpp::quote(file);
}

bool isEvent(std::string_view keyword) {
    return keyword == "E" || keyword == "e" || keyword == "X" || keyword == "x";
}

// The event lines of a MIDI source (sysex and text events are `<X` blocks) and the ticks they span.
void readEvents(const rpp::Node& block, double tempo, Source& source) {
    double ticksPerQuarter = realOf(block, "HASDATA", kTicksPerQuarter, 2);
    if (!(ticksPerQuarter > 0.0)) ticksPerQuarter = kTicksPerQuarter;
    std::string events;
    std::size_t beforeLast = 0;  // where the last event starts in `events`
    bool endsSource = false;     // the last event is the end of the source
    double ticks = 0.0;
    for (const rpp::Child& child : block.children()) {
        const std::string& text = child.isBlock() ? child.block().header() : child.line();
        const std::vector<std::string> tokens = rpp::tokenize(text);
        if (tokens.empty() || !isEvent(tokens[0])) continue;
        double delta = 0.0;
        if (tokens.size() > 1 && parseReal(tokens[1], delta)) ticks += delta;
        beforeLast = events.size();
        endsSource = !child.isBlock() && tokens.size() == 5 && tokens[2] == "b0" && tokens[3] == "7b" &&
                     tokens[4] == "00";
        events += text;
        events += '\n';
        if (child.isBlock()) {
            for (const rpp::Child& data : child.block().children()) events += data.line() + '\n';
        }
    }
    if (endsSource) events.resize(beforeLast);
    source.events = std::make_shared<const std::string>(std::move(events));
    source.length = ticks / ticksPerQuarter * 60.0 / tempo;
    if (const std::string* pool = block.line("POOLEDEVTS"))
        source.pooledEvents = LineValues(*pool, 0).text(1);
    if (const std::string* guid = block.line("GUID")) source.guid = LineValues(*guid, 0).text(1);
}

void setField(rpp::Node& block, std::string_view keyword, const std::string& value) {
    const std::string* line = block.line(keyword);
    if (!line || value.empty()) return;
    LineFields fields(*line);
    fields.setText(1, value);
    block.replaceLine(keyword, fields.text());
}

// A MIDI source made in the session: its events are the end of the source, as many ticks after its
// start as the source is long.
rpp::Node newMidiSource(const Source& source, double tempo) {
    rpp::Node block("SOURCE MIDI");
    block.append(rpp::Child("HASDATA 1 " + std::to_string(kTicksPerQuarter) + " QN"));
    if (!source.pooledEvents.empty()) block.append(rpp::Child("POOLEDEVTS " + source.pooledEvents));
    const long long ticks = std::llround(std::max(0.0, source.length) * tempo / 60.0 * kTicksPerQuarter);
    block.append(rpp::Child("E " + std::to_string(ticks) + " b0 7b 00"));
    if (!source.guid.empty()) block.append(rpp::Child("GUID " + source.guid));
    return block;
}

// The source itself, without a reversing section around it.
rpp::Node plainSource(const Source& source, const rpp::Node* original, double tempo) {
    if (original && typeOf(*original) == source.type) {
        rpp::Node block = *original;
        if (rpp::Node* holder = fileHolder(block)) {
            LineFields fields(*holder->line("FILE"));
            if (LineValues(fields.text(), 0).text(1) != source.file) fields.setRaw(1, fileToken(source.file));
            holder->replaceLine("FILE", fields.text());
        } else if (!source.file.empty()) {
            block.insert(0, rpp::Child("FILE " + fileToken(source.file)));
        }
        if (source.isMidi()) {
            setField(block, "POOLEDEVTS", source.pooledEvents);
            setField(block, "GUID", source.guid);
        }
        return block;
    }
    if (source.isMidi()) return newMidiSource(source, tempo);
    rpp::Node block("SOURCE " + source.type);
    if (source.type != "CLICK" && source.type != "EMPTY")
        block.append(rpp::Child("FILE " + fileToken(source.file)));
    return block;
}

// Sets or clears the reverse bit of a section source's MODE line; a line the block lacks is added
// after LENGTH only to set it.
void setReverseMode(rpp::Node& section, bool reverse) {
    const int mode = modeOf(section);
    const int wanted = reverse ? (mode | kReverseMode) : (mode & ~kReverseMode);
    if (wanted == mode) return;
    const std::string line = "MODE " + std::to_string(wanted);
    if (section.replaceLine("MODE", line)) return;
    const std::size_t length = section.findLine("LENGTH");
    section.insert(length == rpp::Node::npos ? 0 : length + 1, rpp::Child(line));
}

}  // namespace

void readSource(const rpp::Node& block, double tempo, Source& source, bool& reverse) {
    source.origin.node = std::make_shared<rpp::Node>(block);
    const rpp::Node* played = &block;
    reverse = false;
    if (typeOf(block) == "SECTION") {
        reverse = (modeOf(block) & kReverseMode) != 0;
        source.length = realOf(block, "LENGTH", 0.0);
        if (const rpp::Node* inner = reversedWhole(block)) played = inner;
    }
    source.type = typeOf(*played);
    if (const rpp::Node* holder = fileHolder(*played))
        source.file = LineValues(*holder->line("FILE"), 0).text(1);
    if (source.isMidi()) readEvents(*played, tempo, source);
}

rpp::Node writeSource(const Source& source, bool reverse, double tempo) {
    const rpp::Node* original = source.origin.node.get();
    if (source.type == "SECTION") {
        rpp::Node block = plainSource(source, original, tempo);
        setReverseMode(block, reverse);
        return block;
    }
    const rpp::Node* inner = original ? reversedWhole(*original) : nullptr;
    rpp::Node played = plainSource(source, inner ? inner : original, tempo);
    if (!reverse) return played;

    rpp::Node section("SOURCE SECTION");
    if (inner) {
        section = *original;
    } else {
        section.append(rpp::Child("LENGTH 0"));
        section.append(rpp::Child("MODE 2"));
        section.append(rpp::Child("STARTPOS 0"));
        section.append(rpp::Child("OVERLAP 0.01"));
    }
    const std::string* lengthLine = section.line("LENGTH");
    LineFields length(lengthLine ? std::string_view(*lengthLine) : std::string_view("LENGTH"));
    length.setReal(1, source.length);
    if (!section.replaceLine("LENGTH", length.text())) section.insert(0, rpp::Child(length.text()));
    for (rpp::Child& child : section.children()) {
        if (child.isBlock() && child.block().tag() == "SOURCE") child = rpp::Child(std::move(played));
    }
    if (!inner) section.append(rpp::Child(std::move(played)));
    return section;
}

}  // namespace sim::projectfile
