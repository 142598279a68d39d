#include "state/frame_rate.h"

#include <cstdlib>

namespace sim {

namespace {

struct NtscName {
    const char* name;
    int base;
};

// Rates at 1000/1001 of a whole rate are named by their speed in real seconds.
constexpr NtscName kNtsc[] = {{"23.976", 24}, {"29.97", 30}, {"47.952", 48}, {"59.94", 60}};

bool whole(const std::string& text, int& value) {
    if (text.empty() || text.size() > 3) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    value = std::atoi(text.c_str());
    return value > 0;
}

}  // namespace

bool parseFrameRate(const std::string& text, FrameRate& rate) {
    int base = 0;
    if (whole(text, base)) {
        rate = {base, FrameRate::Count::whole};
        return true;
    }
    for (const NtscName& ntsc : kNtsc) {
        const std::string name = ntsc.name;
        if (text.compare(0, name.size(), name) != 0) continue;
        const std::string suffix = text.substr(name.size());
        const bool droppable = ntsc.base % 30 == 0;
        if (suffix.empty() || suffix == "nd") {
            rate = {ntsc.base, FrameRate::Count::ntsc};
            return true;
        }
        if (suffix == "df" && droppable) {
            rate = {ntsc.base, FrameRate::Count::dropFrame};
            return true;
        }
        return false;
    }
    return false;
}

std::string frameRateName(const FrameRate& rate) {
    if (rate.count == FrameRate::Count::whole) return std::to_string(rate.base);
    for (const NtscName& ntsc : kNtsc) {
        if (ntsc.base != rate.base) continue;
        const std::string name = ntsc.name;
        if (rate.count == FrameRate::Count::dropFrame) return name + "df";
        return ntsc.base % 30 == 0 ? name + "nd" : name;
    }
    return std::to_string(rate.base) + (rate.count == FrameRate::Count::dropFrame ? "df" : "nd");
}

}  // namespace sim
