#include "scenario/record.h"

#include <cmath>
#include <cstdio>

#include "scenario/utf8.h"

namespace owl {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

std::string Record::jsonText(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const unsigned char byte = static_cast<unsigned char>(c);
        const std::size_t length = utf8SequenceLength(text, i);
        if (length == 0) {
            // JSON is UTF-8: a byte that is not part of a character stands as the replacement character.
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (length > 1) {
            out.append(text, i, length);
            i += length;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
        ++i;
    }
    return out + "\"";
}

Record& Record::add(const char* key, const std::string& value, const std::string& json) {
    if (!m_line.empty()) m_line += ' ';
    m_line += key;
    m_line += '=';
    m_line += value;
    m_json += m_json.empty() ? "{" : ",";
    m_json += jsonText(key) + ":" + json;
    return *this;
}

Record& Record::text(const char* key, const std::string& value) { return add(key, quoted(value), jsonText(value)); }

Record& Record::number(const char* key, double value) {
    // Six decimals whatever the size: the largest doubles have over 300 digits before the point.
    const int size = std::snprintf(nullptr, 0, "%.6f", value);
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.6f", value);
    // JSON has no infinities (a volume of minus infinity dB): those go as the text form's words.
    return add(key, text, std::isfinite(value) ? text : jsonText(text));
}

Record& Record::integer(const char* key, long long value) {
    const std::string text = std::to_string(value);
    return add(key, text, text);
}

}  // namespace owl
