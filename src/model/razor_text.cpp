#include "model/razor_text.h"

#include <cstdio>
#include <locale>
#include <optional>
#include <sstream>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A decimal number in the host's notation, whatever the process locale says; the whole token must be
// the number.
std::optional<double> number(std::string_view token) {
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    if (token.empty() || token.front() == '+') return std::nullopt;
    std::istringstream in{std::string(token)};
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> std::noskipws >> value;
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return value;
}

// The fields of one area; a quoted field runs to its closing quote and may hold blanks or commas.
std::vector<std::string_view> fields(std::string_view text, std::size_t& pos) {
    std::vector<std::string_view> out;
    while (pos < text.size() && text[pos] != ',') {
        if (isBlank(text[pos])) {
            ++pos;
            continue;
        }
        const std::size_t begin = pos;
        if (text[pos] == '"') {
            const std::size_t close = text.find('"', pos + 1);
            pos = close == std::string_view::npos ? text.size() : close + 1;
        } else {
            while (pos < text.size() && !isBlank(text[pos]) && text[pos] != ',') ++pos;
        }
        out.push_back(text.substr(begin, pos - begin));
    }
    if (pos < text.size()) ++pos;  // the comma
    return out;
}

// A GUID never holds a quote: the enclosing quotes go, and so does a stray one (an unclosed quote,
// or one inside a bare field), so that the area writes back as text that reads the same.
std::string unquoted(std::string_view field) {
    std::string guid;
    for (const char c : field)
        if (c != '"') guid += c;
    return guid;
}

}  // namespace

std::vector<RazorTextArea> ParseRazorText(std::string_view text) {
    std::vector<RazorTextArea> areas;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::vector<std::string_view> f = fields(text, pos);
        if (f.size() < 2) continue;
        const auto start = number(f[0]);
        const auto end = number(f[1]);
        if (!start || !end) continue;
        RazorTextArea area;
        area.start = *start;
        area.end = *end;
        if (f.size() > 2) area.guid = unquoted(f[2]);
        if (f.size() > 3) area.top = number(f[3]).value_or(area.top);
        if (f.size() > 4) area.bottom = number(f[4]).value_or(area.bottom);
        areas.push_back(std::move(area));
    }
    return areas;
}

std::string FormatRazorArea(double start, double end, const std::string& guid, double top, double bottom) {
    static const char* const kFormat = "%f %f \"%s\" %f %f";
    const int size = std::snprintf(nullptr, 0, kFormat, start, end, guid.c_str(), top, bottom);
    if (size <= 0) return std::string();
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), kFormat, start, end, guid.c_str(), top, bottom);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

std::string JoinRazorText(const std::string& front, const std::string& back) {
    if (front.empty()) return back;
    if (back.empty()) return front;
    return front + "," + back;
}
