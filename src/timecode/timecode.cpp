#include "timecode/timecode.h"

#include <algorithm>

namespace {

constexpr std::size_t kEditableLength = 11;  // "HH:MM:SS:FF"
constexpr int kFields = 4;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSeparator(char c) {
    return c == ':' || c == ';';
}

// Whether the text has two digits per field with one separator between fields, the form the
// digit overlay writes into.
bool hasEditableLayout(std::string_view text) {
    if (text.size() != kEditableLength) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool ok = i % 3 == 2 ? isSeparator(text[i]) : isDigit(text[i]);
        if (!ok) return false;
    }
    return true;
}

// Position in the text of typed digit `entry`: two characters per field, three per field with
// its separator.
std::size_t textPosition(std::size_t entry) {
    return entry / 2 * 3 + entry % 2;
}

}  // namespace

Timecode::Timecode(std::string_view cursorText) {
    GetCurPos(cursorText);
}

void Timecode::GetCurPos(std::string_view cursorText) {
    m_text = std::string(cursorText);
    m_editable = hasEditableLayout(m_text);
    if (!m_editable) m_mode = kWhole;
    ClearInput();
}

void Timecode::ClearInput() {
    m_digits.fill('\0');
}

void Timecode::Update() {
    if (!m_editable) return;
    for (std::size_t entry = 0; entry < m_digits.size(); ++entry) {
        if (m_digits[entry] != '\0') m_text[textPosition(entry)] = m_digits[entry];
    }
}

void Timecode::push_back(char digit) {
    if (!m_editable || !isDigit(digit)) return;
    if (m_mode == kWhole) {
        std::rotate(m_digits.begin(), m_digits.begin() + 1, m_digits.end());
        m_digits.back() = digit;
    } else {
        const std::size_t first = static_cast<std::size_t>(m_mode - 1) * 2;
        m_digits[first] = m_digits[first + 1];
        m_digits[first + 1] = digit;
    }
    Update();
}

void Timecode::NextMode() {
    if (!m_editable) return;
    if (++m_mode > kFrames) {
        m_mode = kWhole;
        ClearInput();
    }
}

void Timecode::PrevMode() {
    if (!m_editable) return;
    if (--m_mode < kWhole) {
        m_mode = kFrames;
    } else if (m_mode == kWhole) {
        ClearInput();
    }
}

void Timecode::SetMode(int mode) {
    if (!m_editable || mode < kWhole || mode > kFrames) return;
    m_mode = mode;
}

void Timecode::reset(std::string_view cursorText) {
    if (!m_editable) return;
    ClearInput();
    if (m_mode == kWhole) {
        GetCurPos(cursorText);
        if (m_editable) {
            for (int index = 1; index < kFields; ++index) zeroField(index);
        }
    } else {
        zeroField(m_mode - 1);
    }
    ClearInput();
}

void Timecode::zeroField(int index) {
    const std::size_t first = static_cast<std::size_t>(index) * 3;
    m_text[first] = '0';
    m_text[first + 1] = '0';
}

// A text that cannot be edited is split at its last three separators, so that its hours keep
// their sign and every digit; without three separators it is all hours.
std::string Timecode::field(int index) const {
    if (m_editable) return m_text.substr(static_cast<std::size_t>(index) * 3, 2);
    std::array<std::size_t, kFields - 1> separators{};
    std::size_t end = m_text.size();
    for (int found = kFields - 2; found >= 0; --found) {
        const std::size_t at = end == 0 ? std::string::npos : m_text.find_last_of(":;", end - 1);
        if (at == std::string::npos) return index == 0 ? m_text : std::string();
        separators[static_cast<std::size_t>(found)] = at;
        end = at;
    }
    const std::size_t begin = index == 0 ? 0 : separators[static_cast<std::size_t>(index) - 1] + 1;
    const std::size_t stop =
        index == kFields - 1 ? m_text.size() : separators[static_cast<std::size_t>(index)];
    return m_text.substr(begin, stop - begin);
}
