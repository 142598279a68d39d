#include "export/track_chunk_strip.h"

namespace {

// A chunk line without its leading blanks (the host may indent nested blocks) and its line break.
std::string_view Content(std::string_view line) {
    std::size_t begin = 0;
    while (begin < line.size() && (line[begin] == ' ' || line[begin] == '\t')) ++begin;
    std::size_t end = line.size();
    while (end > begin && (line[end - 1] == '\n' || line[end - 1] == '\r')) --end;
    return line.substr(begin, end - begin);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool OpensItem(std::string_view content) {
    return StartsWith(content, "<ITEM") && (content.size() == 5 || content[5] == ' ' || content[5] == '\t');
}

// Calls `visit` with each line of the text, its line break included.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t newline = text.find('\n', pos);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        visit(text.substr(pos, end - pos));
        pos = end;
    }
}

}  // namespace

std::string StripItems(std::string_view chunk) {
    std::string kept;
    kept.reserve(chunk.size());
    std::string pending;  // the lines of the item block being read, kept in case it never closes
    int depth = 0;        // open blocks of the current item, the item itself included
    ForEachLine(chunk, [&](std::string_view line) {
        const std::string_view content = Content(line);
        if (depth == 0) {
            if (!OpensItem(content)) {
                kept.append(line);
                return;
            }
            depth = 1;
            pending.assign(line);
            return;
        }
        pending.append(line);
        if (StartsWith(content, "<")) {
            ++depth;
        } else if (content == ">") {
            if (--depth == 0) pending.clear();
        }
    });
    kept.append(pending);
    return kept;
}

std::string StripEnvelopePoints(std::string_view chunk) {
    std::string kept;
    kept.reserve(chunk.size());
    ForEachLine(chunk, [&kept](std::string_view line) {
        if (!StartsWith(Content(line), "PT ")) kept.append(line);
    });
    return kept;
}

std::string StripTrackMaterial(std::string_view chunk) {
    return StripEnvelopePoints(StripItems(chunk));
}
