#include "projectfile/fields.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "rpp/tokens.h"

namespace sim::projectfile {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isQuote(char c) { return c == '"' || c == '\'' || c == '`'; }

}  // namespace

ConversionError::ConversionError(std::size_t line, const std::string& problem)
    : std::runtime_error("line " + std::to_string(line) + ": " + problem), m_line(line) {}

std::string formatNumber(double value, int decimals) {
    if (!std::isfinite(value)) value = 0.0;
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    if (out == "-0") out = "0";
    return out;
}

bool parseReal(const std::string& token, double& value) {
    if (token.empty() || isBlank(token.front())) return false;
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(token.c_str(), &end);
    // The whole token must be the number: a NUL inside it ends the C string early.
    if (end != token.c_str() + token.size() || errno == ERANGE || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool parseWhole(const std::string& token, int& value) {
    double parsed = 0.0;
    if (!parseReal(token, parsed) || std::fabs(parsed) > 2147483647.0) return false;
    value = static_cast<int>(parsed);
    return true;
}

LineValues::LineValues(std::string_view line, std::size_t number) : m_tokens(rpp::tokenize(line)), m_number(number) {}

const std::string& LineValues::keyword() const {
    static const std::string none;
    return m_tokens.empty() ? none : m_tokens.front();
}

double LineValues::real(std::size_t i, double fallback) const {
    if (i >= m_tokens.size()) return fallback;
    double value = 0.0;
    if (!parseReal(m_tokens[i], value)) {
        throw ConversionError(m_number, "not a number: \"" + m_tokens[i] + "\" (field " + std::to_string(i) +
                                            " of " + keyword() + ")");
    }
    return value;
}

int LineValues::whole(std::size_t i, int fallback) const {
    const double value = real(i, fallback);
    if (std::fabs(value) > 2147483647.0) {
        throw ConversionError(m_number, "number out of range: " + m_tokens[i] + " (" + keyword() + ")");
    }
    return static_cast<int>(value);
}

std::string LineValues::text(std::size_t i, const std::string& fallback) const {
    return i < m_tokens.size() ? m_tokens[i] : fallback;
}

LineFields::LineFields(std::string_view line) {
    std::size_t pos = 0;
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    // Lines are stored without indentation; anything before the first field stays in front of it.
    std::string lead(line.substr(0, pos));
    while (pos < line.size() && line[pos] != '#' && line[pos] != ';') {
        const std::size_t start = pos;
        if (isQuote(line[pos])) {
            const std::size_t close = line.find(line[pos], pos + 1);
            pos = close == std::string_view::npos ? line.size() : close + 1;
        } else {
            while (pos < line.size() && !isBlank(line[pos])) ++pos;
        }
        m_raw.emplace_back(line.substr(start, pos - start));
        const std::size_t gapStart = pos;
        while (pos < line.size() && isBlank(line[pos])) ++pos;
        m_gaps.emplace_back(line.substr(gapStart, pos - gapStart));
    }
    if (m_raw.empty()) {
        m_raw.emplace_back();
        m_gaps.emplace_back();
    }
    m_raw.front() = lead + m_raw.front();
    m_gaps.back() += std::string(line.substr(pos));
}

void LineFields::setRaw(std::size_t i, std::string raw) {
    while (m_raw.size() <= i) {
        // The tail (trailing blanks, a comment) stays at the end of the line.
        std::string tail = std::move(m_gaps.back());
        m_gaps.back() = " ";
        m_raw.emplace_back("0");
        m_gaps.push_back(std::move(tail));
    }
    m_raw[i] = std::move(raw);
}

void LineFields::setReal(std::size_t i, double value, int decimals) {
    double current = 0.0;
    if (i < m_raw.size() && parseReal(m_raw[i], current) && current == value) return;
    setRaw(i, formatNumber(value, decimals));
}

void LineFields::setWhole(std::size_t i, long long value) {
    double current = 0.0;
    // Compared as doubles: the text may hold a number far beyond the range of long long.
    if (i < m_raw.size() && parseReal(m_raw[i], current) && std::trunc(current) == static_cast<double>(value))
        return;
    setRaw(i, std::to_string(value));
}

void LineFields::setText(std::size_t i, const std::string& value) {
    if (i < m_raw.size()) {
        const std::vector<std::string> tokens = rpp::tokenize(m_raw[i]);
        if ((tokens.empty() ? std::string() : tokens.front()) == value && !m_raw[i].empty()) return;
    }
    setRaw(i, rpp::quote(value));
}

void LineFields::truncate(std::size_t i) {
    if (i == 0 || i >= m_raw.size()) return;
    std::string tail = m_gaps.back();
    m_raw.resize(i);
    m_gaps.resize(i);
    m_gaps.back() = tail.find_first_not_of(" \t") == std::string::npos ? std::string() : tail;
}

std::string LineFields::text() const {
    std::string out;
    for (std::size_t i = 0; i < m_raw.size(); ++i) {
        out += m_raw[i];
        out += m_gaps[i];
    }
    return out;
}

}  // namespace sim::projectfile
