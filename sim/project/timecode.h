// Timecode text, hours:minutes:seconds:frames, as the host writes and reads it in its time format 5.
#pragma once

#include <string>
#include <string_view>

#include "state/frame_rate.h"

namespace sim {

// The timecode of `seconds` (already moved by the project's start offset) at `rate`: two-digit
// minutes, seconds and frames, at least two digits of hours (three from 100 hours), and a leading "-"
// for a time before zero. The frame is the one the time lies in; drop-frame rates leave out their
// dropped frame numbers.
std::string formatTimecode(double seconds, const FrameRate& rate);

// The time a timecode text stands for, at `rate`, before the start offset is taken off. Fields are
// read from the right (frames, seconds, minutes, hours), so "5:10" is 5 seconds and 10 frames; any
// field may exceed its range ("00:75:00:00" is 75 minutes, frames past the rate run into the next
// seconds). Digits without colons are read in pairs from the right ("1020304" is 01:02:03:04). A
// leading "-" makes the time negative. False for a text that is no timecode.
bool parseTimecode(std::string_view text, const FrameRate& rate, double& seconds);

// Rounds a time to the nearest frame start at `rate`.
double roundToFrame(double seconds, const FrameRate& rate);

}  // namespace sim
