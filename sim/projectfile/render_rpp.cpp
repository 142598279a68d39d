#include "projectfile/render_rpp.h"

#include <algorithm>

#include "rpp/tokens.h"

namespace sim::projectfile {

namespace {

constexpr const char* kFormatTag = "RENDER_CFG";
constexpr const char* kFormat2Tag = "RENDER_CFG2";
constexpr const char* kMetadataTag = "RENDER_METADATA";
// Base64 lines of the host's configuration blocks are 128 characters long, the last one shorter.
constexpr std::size_t kBase64Line = 128;

const std::initializer_list<std::string_view> kRenderOrder = {
    "RECORD_PATH",  "RENDER_FILE",     "RENDER_PATTERN",   "RENDER_FMT",   "RENDER_1X",
    "RENDER_RANGE", "RENDER_RESAMPLE", "RENDER_ADDTOPROJ", "RENDER_STEMS", "RENDER_DITHER"};

std::string joinedLines(const rpp::Node& block) {
    std::string text;
    for (const rpp::Child& child : block.children()) {
        if (!child.isBlock()) text += child.line();
    }
    return text;
}

rpp::Node formatBlock(const char* tag, const std::string& format) {
    rpp::Node block(tag);
    for (std::size_t at = 0; at < format.size(); at += kBase64Line) {
        block.append(rpp::Child(format.substr(at, kBase64Line)));
    }
    return block;
}

using Metadata = std::map<std::string, std::string>;

Metadata readMetadata(const rpp::Node& block) {
    Metadata metadata;
    for (const rpp::Child& child : block.children()) {
        if (child.isBlock()) continue;
        const std::vector<std::string> tokens = rpp::tokenize(child.line());
        if (tokens.size() < 3 || tokens[0] != "TAG" || tokens[1].empty() || tokens[2].empty()) continue;
        metadata[tokens[1]] = tokens[2];
    }
    return metadata;
}

rpp::Node metadataBlock(const Metadata& metadata) {
    rpp::Node block(kMetadataTag);
    for (const auto& [id, value] : metadata) block.append(rpp::Child(rpp::joinTokens({"TAG", id, value})));
    return block;
}

// After the last of the lines named, else before the first block.
std::size_t after(const Children& children, std::initializer_list<std::string_view> keywords) {
    std::size_t place = rpp::Node::npos;
    for (std::string_view keyword : keywords) {
        const std::size_t at = findLine(children, keyword);
        if (at != rpp::Node::npos && (place == rpp::Node::npos || at + 1 > place)) place = at + 1;
    }
    if (place != rpp::Node::npos) return place;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].isBlock()) return i;
    }
    return children.size();
}

// The block with `tag`: added at `place` when `wanted` and missing, taken out when not `wanted`,
// replaced when `same` says the one there holds other values.
template <class Same>
void placeBlock(BlockEditor& editor, const std::string& tag, bool wanted, std::size_t place, Same same,
                const rpp::Node& block) {
    const std::size_t at = findBlock(editor.children(), tag);
    if (at == rpp::Node::npos) {
        if (wanted) editor.insert(place, rpp::Child(block));
    } else if (!wanted) {
        editor.removeAt(at);
    } else if (!same(editor.children()[at].block())) {
        editor.replace(at, rpp::Child(block));
    }
}

// A format block is kept, empty, once the file has one (as an older host writes it); the second format
// block exists only while there is a second format.
void placeFormat(BlockEditor& editor, const char* tag, const std::string& format, bool keepEmpty,
                 std::size_t place) {
    const bool wanted =
        !format.empty() || (keepEmpty && findBlock(editor.children(), tag) != rpp::Node::npos);
    placeBlock(
        editor, tag, wanted, place,
        [&](const rpp::Node& block) {
            const std::string text = joinedLines(block);
            return text == format || (format.empty() && !isRenderFormat(text));
        },
        formatBlock(tag, format));
}

}  // namespace

bool isRenderFormat(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '/' || c == '=';
    });
}

RenderSettings readRenderSettings(const Children& children, const std::vector<std::size_t>& lines) {
    RenderSettings render;
    render.recordPath.clear();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const rpp::Child& child = children[i];
        if (child.isBlock()) {
            const rpp::Node& block = child.block();
            // Each block is read from its first occurrence, the one writing compares and updates, so a
            // file with two keeps both as they were.
            const bool first = findBlock(children, std::string(block.tag())) == i;
            if (!first) continue;
            // A block whose text is no base64 is not a format the model can hold: it stays as it is.
            const std::string format = joinedLines(block);
            if (block.tag() == kFormatTag && isRenderFormat(format)) render.format = format;
            if (block.tag() == kFormat2Tag && isRenderFormat(format)) render.format2 = format;
            if (block.tag() == kMetadataTag) render.metadata = readMetadata(block);
            continue;
        }
        const LineValues values(child.line(), lines.empty() ? 0 : lines[i]);
        const std::string& keyword = values.keyword();
        if (keyword == "RENDER_STEMS") {
            render.settings = values.whole(1, 0);
        } else if (keyword == "RENDER_RANGE") {
            render.boundsFlag = values.whole(1, render.boundsFlag);
            render.startPos = values.real(2, 0.0);
            render.endPos = values.real(3, 0.0);
            render.tailFlag = values.whole(4, render.tailFlag);
            render.tailMs = values.real(5, render.tailMs);
        } else if (keyword == "RENDER_FMT") {
            render.channels = values.whole(2, render.channels);
            render.sampleRate = values.whole(3, 0);
        } else if (keyword == "RENDER_ADDTOPROJ") {
            render.addToProject = values.whole(1, 0);
        } else if (keyword == "RENDER_DITHER") {
            render.dither = values.whole(1, 0);
        } else if (keyword == "RENDER_FILE") {
            render.file = values.text(1);
        } else if (keyword == "RENDER_PATTERN") {
            render.pattern = values.text(1);
        } else if (keyword == "RECORD_PATH") {
            render.recordPath = values.text(1);
        }
    }
    return render;
}

void writeRenderSettings(BlockEditor& editor, const RenderSettings& render, bool fromFile) {
    const RenderSettings defaults;
    auto edit = [&](std::string_view keyword, bool notDefault, auto apply) {
        editor.edit(keyword, kRenderOrder, !fromFile || notDefault, apply);
    };
    edit("RECORD_PATH", !render.recordPath.empty(), [&](LineFields& f) {
        f.setText(1, render.recordPath);
        if (f.size() < 3) f.setText(2, "");
    });
    edit("RENDER_FILE", !render.file.empty(), [&](LineFields& f) { f.setText(1, render.file); });
    edit("RENDER_PATTERN", !render.pattern.empty(), [&](LineFields& f) { f.setText(1, render.pattern); });
    edit("RENDER_FMT", render.channels != defaults.channels || render.sampleRate != defaults.sampleRate,
         [&](LineFields& f) {
             f.setWhole(2, render.channels);
             f.setWhole(3, render.sampleRate);
         });
    const bool tail = render.tailFlag != defaults.tailFlag || render.tailMs != defaults.tailMs;
    edit("RENDER_RANGE",
         tail || render.boundsFlag != defaults.boundsFlag || render.startPos != 0.0 || render.endPos != 0.0,
         [&](LineFields& f) {
             f.setWhole(1, render.boundsFlag);
             f.setReal(2, render.startPos);
             f.setReal(3, render.endPos);
             // A file of a host before the tail fields (three fields) keeps its form while they are unset.
             if (f.size() > 4 || tail) {
                 f.setWhole(4, render.tailFlag);
                 f.setReal(5, render.tailMs);
             }
         });
    edit("RENDER_ADDTOPROJ", render.addToProject != 0,
         [&](LineFields& f) { f.setWhole(1, render.addToProject); });
    edit("RENDER_STEMS", render.settings != 0, [&](LineFields& f) { f.setWhole(1, render.settings); });
    edit("RENDER_DITHER", render.dither != 0, [&](LineFields& f) { f.setWhole(1, render.dither); });

    // The format blocks follow the sample rate (the host writes them there), the metadata the render lines.
    placeFormat(editor, kFormatTag, render.format, true, after(editor.children(), {"SAMPLERATE"}));
    const std::size_t format = findBlock(editor.children(), kFormatTag);
    placeFormat(editor, kFormat2Tag, render.format2, false,
                format != rpp::Node::npos ? format + 1 : after(editor.children(), {"SAMPLERATE"}));
    placeBlock(
        editor, kMetadataTag, !render.metadata.empty(), after(editor.children(), kRenderOrder),
        [&](const rpp::Node& block) { return readMetadata(block) == render.metadata; },
        metadataBlock(render.metadata));
}

}  // namespace sim::projectfile
