#include "model/razor_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr std::size_t kAreaFields = 5;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A decimal number in the host's notation, whatever the process locale says; the whole token must be
// the number, and a finite one.
std::optional<double> number(std::string_view token) {
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    if (token.empty() || token.front() == '+') return std::nullopt;
    double value = 0.0;
    const char* last = token.data() + token.size();
    const auto [end, error] = std::from_chars(token.data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The fields of one area, at most the five an area has (any further ones are passed over); a quoted
// field runs to its closing quote and may hold blanks or commas.
std::size_t fields(std::string_view text, std::size_t& pos, std::array<std::string_view, kAreaFields>& out) {
    std::size_t count = 0;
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
        if (count < kAreaFields) out[count++] = text.substr(begin, pos - begin);
    }
    if (pos < text.size()) ++pos;  // the comma
    return count;
}

// A GUID never holds a quote: the enclosing quotes go (the opening one alone of an unclosed field),
// and a stray quote inside ends it, so that the area writes back as text that reads the same. A view
// of the text: reading areas allocates nothing.
std::string_view unquoted(std::string_view field) {
    if (!field.empty() && field.front() == '"') field.remove_prefix(1);
    if (!field.empty() && field.back() == '"') field.remove_suffix(1);
    return field.substr(0, field.find('"'));
}

}  // namespace

bool NextRazorArea(std::string_view text, std::size_t& pos, RazorTextAreaView& area) {
    std::array<std::string_view, kAreaFields> f;
    while (pos < text.size()) {
        const std::size_t count = fields(text, pos, f);
        if (count < 2) continue;
        const auto start = number(f[0]);
        const auto end = number(f[1]);
        if (!start || !end) continue;
        area = RazorTextAreaView{};
        area.start = *start;
        area.end = *end;
        if (count > 2) area.guid = unquoted(f[2]);
        if (count > 3) area.top = number(f[3]).value_or(area.top);
        if (count > 4) area.bottom = number(f[4]).value_or(area.bottom);
        return true;
    }
    return false;
}

std::vector<RazorTextArea> ParseRazorText(std::string_view text) {
    std::vector<RazorTextArea> areas;
    std::size_t pos = 0;
    for (RazorTextAreaView area; NextRazorArea(text, pos, area);) {
        areas.push_back(RazorTextArea{area.start, area.end, std::string(area.guid), area.top, area.bottom});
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
