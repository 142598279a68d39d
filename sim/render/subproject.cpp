#include "render/subproject.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "host.h"
#include "host_tabs.h"
#include "project/project_length.h"
#include "render/wav_file.h"

namespace sim {

namespace {

constexpr const char* kStart = "=START";
constexpr const char* kEnd = "=END";

const Marker* markerNamed(const Project& project, const char* name) {
    for (const Marker& marker : project.markers) {
        if (!marker.region && marker.name == name) return &marker;
    }
    return nullptr;
}

}  // namespace

TimeRange subprojectRange(const Project& project) {
    const Marker* start = markerNamed(project, kStart);
    const Marker* end = markerNamed(project, kEnd);
    TimeRange range;
    range.start = start ? start->position : 0.0;
    range.end = end ? end->position : projectLength(project);
    return range;
}

bool saveAndRenderSubproject(Host& host, Project& project) {
    if (!saveProject(host, project, false)) return false;
    const TimeRange range = subprojectRange(project);
    WavFormat format;
    format.channels = project.master->channels;
    format.sampleRate = static_cast<int>(std::lround(project.settings.sampleRate));
    format.frames = std::max(0LL, std::llround((range.end - range.start) * format.sampleRate));
    const std::string proxy = proxyFileOf(project.file);
    if (!writeSilentWav(proxy, format)) {
        host.dialogs.showMessage("message", "Could not write " + proxy + ": " + std::strerror(errno),
                                 "Render", 0);
        return false;
    }
    host.media.replace(proxy, {format.length(), format.channels, {}});
    host.written.record({proxy, "proxy", format.length(), format.channels});
    return true;
}

}  // namespace sim
