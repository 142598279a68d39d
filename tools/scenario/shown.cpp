#include "scenario/shown.h"

#include <cstdio>

#include "scenario/utf8.h"

namespace owl {

std::string shown(std::string_view text, std::size_t limit) {
    if (text.empty()) return "\"\"";
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && i < limit) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = utf8SequenceLength(text, i);
        if (length > 1) {
            // A character is kept whole or left out, never cut in the middle.
            if (i + length > limit) break;
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (length == 0 || byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += static_cast<char>(byte);
        }
        ++i;
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace owl
