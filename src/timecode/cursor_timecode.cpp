#include "timecode/cursor_timecode.h"

#include "host/reaper_api.h"

namespace {
constexpr int kTimecodeFormat = 5;  // hours:minutes:seconds:frames
}

std::string CursorTimecodeText() {
    char text[64] = "";
    format_timestr_pos(GetCursorPosition(), text, static_cast<int>(sizeof text), kTimecodeFormat);
    text[sizeof text - 1] = '\0';
    return text;
}

double ParseTimecodeText(const std::string& text) {
    return parse_timestr_pos(text.c_str(), kTimecodeFormat);
}
