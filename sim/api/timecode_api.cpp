// Time as text: format_timestr_pos and parse_timestr_pos in the host's timecode format (5), at the
// current project's frame rate and start offset, and the start offset itself.
#include <algorithm>
#include <cstring>
#include <string>

#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/timecode.h"

namespace sim {

namespace {

constexpr int kTimecodeFormat = 5;  // hours:minutes:seconds:frames

void unmodelledFormat(const char* function, int mode) {
    Host::current().failures.push_back(std::string(function) + ": time format " + std::to_string(mode) +
                                       " is not modelled by the headless host (only 5, timecode)");
}

// The text cut to the buffer, as the host's own string copies cut it.
void copyCut(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) return;
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
}

void formatTimestrPos(double time, char* buffer, int size, int mode) {
    if (mode != kTimecodeFormat) {
        unmodelledFormat("format_timestr_pos", mode);
        copyCut("", buffer, size);
        return;
    }
    const ProjectSettings& settings = Host::current().currentProject().settings;
    copyCut(formatTimecode(time + settings.projtimeoffs, settings.frameRate), buffer, size);
}

// A text that is no timecode reads as the project start, as the host's number parsing gives 0.
double parseTimestrPos(const char* text, int mode) {
    if (mode != kTimecodeFormat) {
        unmodelledFormat("parse_timestr_pos", mode);
        return 0.0;
    }
    if (!text) return 0.0;
    const ProjectSettings& settings = Host::current().currentProject().settings;
    double seconds = 0.0;
    if (!parseTimecode(text, settings.frameRate, seconds)) return 0.0;
    return seconds - settings.projtimeoffs;
}

double getProjectTimeOffset(ReaProject* handle, bool roundToFrames) {
    const ProjectSettings& settings = Host::current().project(handle).settings;
    return roundToFrames ? roundToFrame(settings.projtimeoffs, settings.frameRate) : settings.projtimeoffs;
}

}  // namespace

void provideTimecodeApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<format_timestr_pos, &formatTimestrPos>();
    table.provide<parse_timestr_pos, &parseTimestrPos>();
    table.provide<GetProjectTimeOffset, &getProjectTimeOffset>();
}

}  // namespace sim
