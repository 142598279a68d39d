#include "projectfile/fx_rpp.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "projectfile/envelope_rpp.h"
#include "projectfile/fields.h"
#include "projectfile/tree.h"
#include "rpp/reader.h"
#include "rpp/tokens.h"

namespace sim::projectfile {

namespace {

constexpr std::string_view kOwnStateMark = "owlhost-fx 1";
constexpr std::size_t kBase64LineLength = 128;  // the host breaks state data into lines of this length

const std::initializer_list<std::string_view> kFxOrder = {"BYPASS", "PRESETNAME", "FLOATPOS",
                                                          "FLOAT",  "FXID",       "WAK"};

bool isPluginBlock(const rpp::Child& child) {
    if (!child.isBlock()) return false;
    const std::string_view tag = child.block().tag();
    for (const char* plugin : {"VST", "JS", "AU", "CLAP", "DX", "LV2", "VIDEO_EFFECT"}) {
        if (tag == plugin) return true;
    }
    return false;
}
bool isParameterEnvelope(const rpp::Child& child) {
    return child.isBlock() && child.block().tag() == "PARMENV";
}

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(const std::string& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) value |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) value |= static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(value >> 18) & 63];
        out += kAlphabet[(value >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(value >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[value & 63] : '=';
    }
    return out;
}

// False for a text that is not base64.
bool fromBase64(const std::string& text, std::string& bytes) {
    bytes.clear();
    unsigned value = 0;
    int bits = 0;
    for (const char c : text) {
        if (c == '=') break;
        const char* at = std::find(kAlphabet, kAlphabet + 64, c);
        if (at == kAlphabet + 64) return false;
        value = (value << 6) | static_cast<unsigned>(at - kAlphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return true;
}

std::string exact(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The parameters a state block of the headless host's own plug-ins holds; false for any other block.
bool readOwnState(const rpp::Node& block, std::vector<FxParameter>& parameters) {
    std::string data;
    for (const rpp::Child& child : block.children()) {
        if (child.isBlock()) return false;
        data += child.line();
    }
    std::string text;
    if (!fromBase64(data, text)) return false;
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kOwnStateMark) return false;
    std::vector<FxParameter> read;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string value, min, max;
        FxParameter parameter;
        if (!(fields >> value >> min >> max) || !parseReal(value, parameter.value) ||
            !parseReal(min, parameter.min) || !parseReal(max, parameter.max)) {
            return false;
        }
        std::getline(fields >> std::ws, parameter.name);
        read.push_back(std::move(parameter));
    }
    parameters = std::move(read);
    return true;
}

// The state block tag of a plug-in type.
std::string blockTag(const std::string& name) {
    const std::string type = name.substr(0, name.size() - withoutType(name).size());
    for (const char* tag : {"JS", "AU", "CLAP", "DX", "LV2"}) {
        if (type.rfind(tag, 0) == 0) return tag;
    }
    return "VST";
}

rpp::Node ownStateBlock(const Fx& fx, const rpp::Node* original) {
    std::string text(kOwnStateMark);
    text += '\n';
    for (const FxParameter& parameter : fx.parameters) {
        text += exact(parameter.value) + " " + exact(parameter.min) + " " + exact(parameter.max) + " " +
                parameter.name + "\n";
    }
    rpp::Node block(original ? original->header()
                             : blockTag(fx.name) + " " + rpp::quote(fx.name) + " owlhost 0 \"\" 0 \"\"");
    const std::string data = toBase64(text);
    for (std::size_t at = 0; at < data.size(); at += kBase64LineLength)
        block.append(rpp::Child(data.substr(at, kBase64LineLength)));
    return block;
}

// The FX's name from its state block's header: the name it was added by, given a type prefix when it
// has none (a JSFX is named by its path).
std::string nameOfBlock(const rpp::Node& block) {
    const std::vector<std::string> tokens = block.headerTokens();
    const std::string name = tokens.size() > 1 ? tokens[1] : std::string();
    return withoutType(name) != name ? name : std::string(block.tag()) + ": " + name;
}

struct Entry {
    std::vector<rpp::Child> children;
    std::vector<std::size_t> lines;
};

// Without `envelopes` the parameter envelopes stay in the FX's text.
Fx readFx(const Entry& entry, ReadContext& context, EnvelopeList* envelopeList) {
    EnvelopeList none;
    EnvelopeList& envelopes = envelopeList ? *envelopeList : none;
    Fx fx;
    fx.ownState = false;
    auto stripped = std::make_shared<rpp::Node>("FX");
    std::size_t envelopeSlot = rpp::Node::npos;
    const std::size_t firstEnvelope = envelopes.size();
    std::vector<FxParameter> ranges;  // what each envelope's header says of its parameter
    for (std::size_t i = 0; i < entry.children.size(); ++i) {
        const rpp::Child& child = entry.children[i];
        if (envelopeList && isParameterEnvelope(child)) {
            if (envelopeSlot == rpp::Node::npos) envelopeSlot = stripped->children().size();
            std::unique_ptr<Envelope> envelope = readEnvelope(child.block(), entry.lines[i], context);
            envelope->fxParameter = std::max(0, parameterOfHeader(child.block()));
            const std::vector<std::string> header = child.block().headerTokens();
            FxParameter range{"Parameter " + std::to_string(envelope->fxParameter + 1), 0.0, 0.0, 1.0};
            if (header.size() > 3 && parseReal(header[2], range.min) && parseReal(header[3], range.max))
                range.value = range.min;
            ranges.push_back(range);
            envelopes.push_back(std::move(envelope));
            continue;
        }
        stripped->append(child);
        if (isPluginBlock(child)) {
            fx.name = nameOfBlock(child.block());
            fx.ownState = readOwnState(child.block(), fx.parameters);
            continue;
        }
        if (child.isBlock()) continue;
        const LineValues values(child.line(), entry.lines[i]);
        if (values.keyword() == "BYPASS") {
            fx.bypass = values.flag(1, false);
            fx.offline = values.flag(2, false);
        } else if (values.keyword() == "FLOAT") {
            fx.open = true;
        } else if (values.keyword() == "FXID") {
            fx.guid = values.text(1);
        }
    }
    if (fx.guid.empty()) fx.guid = context.guids.next();
    // The envelopes name parameters that a foreign state does not tell: they are there, from the range
    // their envelope's header gives.
    for (std::size_t e = firstEnvelope; e < envelopes.size(); ++e) {
        Envelope& envelope = *envelopes[e];
        envelope.fxGuid = fx.guid;
        const auto index = static_cast<std::size_t>(envelope.fxParameter);
        const FxParameter& parameter = ranges[e - firstEnvelope];
        if (!fx.ownState && fx.parameters.size() <= index) fx.parameters.resize(index + 1);
        if (!fx.ownState && fx.parameters[index].name.empty()) fx.parameters[index] = parameter;
    }
    for (std::size_t i = 0; !fx.ownState && i < fx.parameters.size(); ++i) {
        if (fx.parameters[i].name.empty()) fx.parameters[i] = {"Parameter " + std::to_string(i + 1), 0, 0, 1};
    }
    for (std::size_t e = firstEnvelope; e < envelopes.size(); ++e)
        envelopes[e]->name = fxEnvelopeName(fx, envelopes[e]->fxParameter);
    if (envelopeSlot == rpp::Node::npos) {
        envelopeSlot = findLine(stripped->children(), "WAK");
        if (envelopeSlot == rpp::Node::npos) envelopeSlot = stripped->children().size();
    }
    fx.origin.node = std::move(stripped);
    fx.origin.slots = {envelopeSlot};
    return fx;
}

const char* kNewFx =
    "<FX\nBYPASS 0 0 0\nFLOATPOS 0 0 0 0\nFXID {00000000-0000-0000-0000-000000000000}\nWAK 0 0\n>\n";

const RppOrigin& newFxOrigin() {
    static const RppOrigin origin = [] {
        RppOrigin made;
        auto node = std::make_shared<rpp::Node>(rpp::read(kNewFx).root);
        made.slots = {findLine(node->children(), "WAK")};
        made.node = std::move(node);
        return made;
    }();
    return origin;
}

std::vector<rpp::Child> writeFx(const Fx& fx, const EnvelopeList& envelopes, WriteContext& context) {
    const RppOrigin& origin = fx.origin ? fx.origin : newFxOrigin();
    BlockEditor editor(origin.node->children(), origin.slots);
    const bool fresh = !fx.origin;
    bool automated = false;
    for (const auto& envelope : envelopes)
        automated = automated || (envelope->isFx() && envelope->fxGuid == fx.guid);
    editor.edit("BYPASS", kFxOrder, fresh || fx.bypass || fx.offline, [&](LineFields& f) {
        f.setWhole(1, fx.bypass ? 1 : 0);
        f.setWhole(2, fx.offline ? 1 : 0);
    });
    // The window's place is kept when it opens or closes: FLOAT while open, FLOATPOS while closed.
    const std::size_t shown = findLine(editor.children(), fx.open ? "FLOATPOS" : "FLOAT");
    if (shown != rpp::Node::npos) {
        const std::string line = editor.children()[shown].line();
        const std::string_view fields = std::string_view(line).substr(rpp::firstToken(line).size());
        editor.replace(shown, std::string(fx.open ? "FLOAT" : "FLOATPOS") + std::string(fields));
    }
    // An FX read without its GUID gets one written once envelopes need it to name their FX.
    editor.edit("FXID", kFxOrder, fresh || automated, [&](LineFields& f) { f.setText(1, fx.guid); });

    Children children = editor.children();
    std::size_t plugin = rpp::Node::npos;
    for (std::size_t i = 0; i < children.size() && plugin == rpp::Node::npos; ++i) {
        if (isPluginBlock(children[i])) plugin = i;
    }
    if (fx.ownState) {
        rpp::Node state = ownStateBlock(fx, plugin == rpp::Node::npos ? nullptr : &children[plugin].block());
        if (plugin == rpp::Node::npos) {
            const std::size_t bypass = findLine(children, "BYPASS");
            plugin = bypass == rpp::Node::npos ? 0 : bypass + 1;
            children.insert(children.begin() + static_cast<std::ptrdiff_t>(plugin),
                            rpp::Child(std::move(state)));
        } else if (state != children[plugin].block()) {
            children[plugin] = rpp::Child(std::move(state));
        }
    }
    // The envelopes' slot moves with the state block put in before it.
    std::vector<std::size_t> slots = {origin.slots[0]};
    if (children.size() > editor.children().size() && plugin <= slots[0]) ++slots[0];
    std::vector<rpp::Child> own;
    for (const auto& envelope : envelopes) {
        if (envelope->isFx() && envelope->fxGuid == fx.guid)
            own.emplace_back(writeEnvelope(*envelope, "PARMENV", context));
    }
    return BlockEditor(std::move(children), std::move(slots)).assemble({std::move(own)});
}

}  // namespace

int parameterOfHeader(const rpp::Node& block) {
    const std::vector<std::string> tokens = block.headerTokens();
    if (tokens.size() < 2) return -1;
    double index = -1.0;
    const std::string number = tokens[1].substr(0, tokens[1].find(':'));
    return parseReal(number, index) && index >= 0 ? static_cast<int>(index) : -1;
}

FxChain readFxChain(const rpp::Node& block, std::size_t line, ReadContext& context, EnvelopeList* envelopes) {
    FxChain chain;
    auto stripped = std::make_shared<rpp::Node>(block.header());
    const std::vector<std::size_t> lines = childLines(block, line);
    std::vector<Entry> entries;
    bool hasPlugin = false;
    for (std::size_t i = 0; i < block.children().size(); ++i) {
        const rpp::Child& child = block.children()[i];
        const bool bypass = !child.isBlock() && rpp::firstToken(child.line()) == "BYPASS";
        // An FX starts at its BYPASS line, or at a state block when the FX before has one already.
        if (bypass || (isPluginBlock(child) && (entries.empty() || hasPlugin))) {
            entries.emplace_back();
            hasPlugin = false;
        }
        if (entries.empty()) {
            stripped->append(child);
            continue;
        }
        hasPlugin = hasPlugin || isPluginBlock(child);
        entries.back().children.push_back(child);
        entries.back().lines.push_back(lines[i]);
    }
    for (const Entry& entry : entries) chain.fx.push_back(readFx(entry, context, envelopes));
    chain.origin.slots = {stripped->children().size()};
    chain.origin.node = std::move(stripped);
    return chain;
}

rpp::Node writeFxChain(const FxChain& chain, const std::string& tag, const EnvelopeList& envelopes,
                       WriteContext& context) {
    static const std::shared_ptr<const rpp::Node> fresh =
        std::make_shared<rpp::Node>(rpp::read("<FXCHAIN\nSHOW 0\nLASTSEL 0\nDOCKED 0\n>\n").root);
    const rpp::Node& base = chain.origin ? *chain.origin.node : *fresh;
    const std::size_t slot = chain.origin ? chain.origin.slots[0] : base.children().size();
    std::vector<rpp::Child> entries;
    for (const Fx& fx : chain.fx) {
        for (rpp::Child& child : writeFx(fx, envelopes, context)) entries.push_back(std::move(child));
    }
    // The master's chain is <MASTERFXLIST in the project and <FXCHAIN in its track chunk.
    rpp::Node block(chain.origin && base.tag() == tag ? base.header() : tag);
    block.children() = BlockEditor(base.children(), {slot}).assemble({std::move(entries)});
    return block;
}

void placeFxChain(std::vector<rpp::Child>& children, const FxChain& chain, const std::string& tag,
                  const EnvelopeList& envelopes, WriteContext& context,
                  std::initializer_list<std::string_view> before) {
    const std::size_t at = findBlock(children, tag);
    if (at != rpp::Node::npos) {
        rpp::Node written = writeFxChain(chain, tag, envelopes, context);
        if (written != children[at].block()) children[at] = rpp::Child(std::move(written));
        return;
    }
    if (chain.fx.empty()) return;
    std::size_t place = children.size();
    for (const std::string_view next : before) place = std::min(place, findBlock(children, next));
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(place),
                    rpp::Child(writeFxChain(chain, tag, envelopes, context)));
}

RppOrigin newFxEnvelopeOrigin(const FxParameter& parameter, int index) {
    const std::string text = "<PARMENV " + std::to_string(index) + " " + formatNumber(parameter.min) + " " +
                             formatNumber(parameter.max) + " " +
                             formatNumber((parameter.min + parameter.max) / 2) +
                             "\nEGUID {00000000-0000-0000-0000-000000000000}\nACT 1 -1\nVIS 1 1 1\n"
                             "LANEHEIGHT 0 0\nARM 0\nDEFSHAPE 0 -1 -1\n>\n";
    return envelopeOrigin(rpp::read(text).root);
}

}  // namespace sim::projectfile
