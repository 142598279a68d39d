// The project's frame rate, as its project settings hold it: a whole number of frames to the
// timecode second, counted in real seconds, at 1000/1001 of that speed (NTSC rates such as 23.976 and
// 29.97), or at 1000/1001 with drop-frame numbering (29.97 and 59.94 DF).
#pragma once

#include <string>

namespace sim {

struct FrameRate {
    // The TIMEMODE line's fifth field: 0 whole, 1 drop frame, 2 NTSC without dropping.
    enum class Count { whole = 0, dropFrame = 1, ntsc = 2 };

    int base = 30;  // frames to the timecode second: the frames field runs from 0 to base - 1
    Count count = Count::whole;

    double framesPerSecond() const { return count == Count::whole ? base : base * 1000.0 / 1001.0; }
    // Frame numbers left out at each minute that is not a tenth one: 2 at 29.97, 4 at 59.94.
    int droppedPerMinute() const { return count == Count::dropFrame ? base / 15 : 0; }
};

inline bool operator==(const FrameRate& a, const FrameRate& b) {
    return a.base == b.base && a.count == b.count;
}
inline bool operator!=(const FrameRate& a, const FrameRate& b) {
    return !(a == b);
}

// The rate as a user names it: "24", "25", "23.976", "29.97nd", "29.97df", "59.94df", ...; false for a
// text that names no rate the host offers (drop frame exists at 29.97 and 59.94 only).
bool parseFrameRate(const std::string& text, FrameRate& rate);
// The same names back: "23.976", "29.97df", "30".
std::string frameRateName(const FrameRate& rate);

}  // namespace sim
