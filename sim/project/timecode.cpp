#include "project/timecode.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace sim {

namespace {

// Far beyond any project (about 10^6 hours at 240 frames), and still exact in a double.
constexpr double kMostFrames = 1e12;
// A time a hair below a frame start (as 0.04 * 25 lands) is taken as that frame.
constexpr double kFrameTolerance = 1e-6;

// The label frames (as the digits count them) of frame number `frame` from zero.
long long labelFrames(long long frame, const FrameRate& rate) {
    const long long dropped = rate.droppedPerMinute();
    if (dropped == 0) return frame;
    const long long perMinute = 60LL * rate.base - dropped;
    const long long perTenMinutes = 600LL * rate.base - 9 * dropped;
    const long long tens = frame / perTenMinutes;
    const long long rest = frame % perTenMinutes;
    long long label = frame + 9 * dropped * tens;
    if (rest > dropped) label += dropped * ((rest - dropped) / perMinute);
    return label;
}

// The frame number from zero of the label frames the digits count. The minutes are those the label
// reaches, whatever field they were typed in; a dropped label (00 or 01 at such a minute) is the frame
// the count goes on with.
long long frameOfLabel(long long label, const FrameRate& rate) {
    const long long dropped = rate.droppedPerMinute();
    if (dropped == 0) return label;
    const long long perMinute = 60LL * rate.base;
    const long long minutes = label / perMinute;
    const long long within = label % perMinute;
    if (minutes % 10 != 0 && within < dropped) label += dropped - within;
    return label - dropped * (minutes - minutes / 10);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool readNumber(std::string_view digits, long long& value) {
    if (digits.empty() || digits.size() > 12) return false;
    value = 0;
    for (char c : digits) {
        if (!isDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The fields of the text from the left, hours first; false when it holds no more than four fields of
// digits.
bool splitFields(std::string_view text, std::vector<long long>& fields) {
    const bool colons = text.find_first_of(":;") != std::string_view::npos;
    if (!colons) {
        // Pairs from the right: "1020304" is 01 02 03 04.
        if (text.empty() || text.size() > 8) return false;
        while (!text.empty()) {
            const std::size_t take = text.size() % 2 == 1 ? 1 : 2;
            long long value = 0;
            if (!readNumber(text.substr(0, take), value)) return false;
            fields.push_back(value);
            text.remove_prefix(take);
        }
        return true;
    }
    while (true) {
        const std::size_t end = text.find_first_of(":;");
        long long value = 0;
        if (!readNumber(text.substr(0, end), value)) return false;
        fields.push_back(value);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return fields.size() <= 4;
}

}  // namespace

std::string formatTimecode(double seconds, const FrameRate& rate) {
    if (!std::isfinite(seconds)) seconds = 0.0;
    const bool negative = seconds < 0.0;
    const double frames = std::floor(std::fabs(seconds) * rate.framesPerSecond() + kFrameTolerance);
    const long long label = labelFrames(static_cast<long long>(std::fmin(frames, kMostFrames)), rate);
    const long long base = rate.base;
    const long long hours = label / (base * 3600);
    const int minutes = static_cast<int>(label / (base * 60) % 60);
    const int secs = static_cast<int>(label / base % 60);
    const int frame = static_cast<int>(label % base);
    char text[64];
    std::snprintf(text, sizeof text, "%s%02lld:%02d:%02d:%02d", negative ? "-" : "", hours, minutes, secs,
                  frame);
    return text;
}

bool parseTimecode(std::string_view text, const FrameRate& rate, double& seconds) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::vector<long long> fields;
    if (!splitFields(text, fields)) return false;
    while (fields.size() < 4) fields.insert(fields.begin(), 0);
    const long long hours = fields[0], minutes = fields[1], secs = fields[2], frames = fields[3];
    const long long label = ((hours * 60 + minutes) * 60 + secs) * rate.base + frames;
    const long long frame = frameOfLabel(label, rate);
    seconds = static_cast<double>(frame) / rate.framesPerSecond();
    if (negative) seconds = -seconds;
    return true;
}

double roundToFrame(double seconds, const FrameRate& rate) {
    const double fps = rate.framesPerSecond();
    return std::round(seconds * fps) / fps;
}

}  // namespace sim
