// The fields of one line of the host's text format, read strictly and changed in place: a field the
// model did not change keeps its text exactly as read ("1.1", "0.000000000000", a quoting style), so
// that saving what was loaded gives the same text back.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sim::projectfile {

// A line or value the project layer cannot make sense of. `line()` is 1-based in the text read.
class ConversionError : public std::runtime_error {
public:
    ConversionError(std::size_t line, const std::string& problem);
    std::size_t line() const { return m_line; }

private:
    std::size_t m_line;
};

// A number as the host prints it: at most `decimals` decimals, trailing zeros dropped ("1", "0.0025",
// "38.6566875").
std::string formatNumber(double value, int decimals = 14);

// The tokens of a line (as rpp::tokenize reads them) with the line's number for messages.
class LineValues {
public:
    LineValues(std::string_view line, std::size_t number);

    std::size_t size() const { return m_tokens.size(); }
    std::size_t number() const { return m_number; }
    const std::string& keyword() const;
    // Field `i` (the keyword is field 0); `fallback` when the line is shorter. Throws ConversionError
    // for a field that is not a number.
    double real(std::size_t i, double fallback) const;
    // The whole part of a number field ("1.1" reads as 1).
    int whole(std::size_t i, int fallback) const;
    bool flag(std::size_t i, bool fallback) const { return whole(i, fallback ? 1 : 0) != 0; }
    std::string text(std::size_t i, const std::string& fallback = {}) const;

private:
    std::vector<std::string> m_tokens;
    std::size_t m_number;
};

// A line split into its raw fields (quotes kept) and the blanks between them, so that a field can be
// replaced and everything else stays as it was.
class LineFields {
public:
    explicit LineFields(std::string_view line);

    std::size_t size() const { return m_raw.size(); }
    // Replaces field `i` by raw text; a short line is first padded with "0" fields.
    void setRaw(std::size_t i, std::string raw);
    // Each keeps the field as it is when it already reads as `value`.
    void setReal(std::size_t i, double value, int decimals = 14);
    void setWhole(std::size_t i, long long value);
    void setText(std::size_t i, const std::string& value);
    // Drops the fields from `i` on.
    void truncate(std::size_t i);
    std::string text() const;

private:
    std::vector<std::string> m_raw;
    std::vector<std::string> m_gaps;  // m_gaps[i] follows m_raw[i]; the last one is the line's tail
};

// Whether a token reads as a number, and its value.
bool parseReal(const std::string& token, double& value);
// Whether a token reads as a number that an int holds, and its value (cut toward zero).
bool parseWhole(const std::string& token, int& value);

}  // namespace sim::projectfile
