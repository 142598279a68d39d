// Rendering a project as a subproject: its file saved, and beside it "<file>-PROX", the audio of the
// range between its "=START" and "=END" markers, which the host plays where the subproject is used.
#pragma once

#include <string>

#include "project/project.h"

namespace sim {

class Host;

// From the "=START" marker (the project start without one) to the "=END" marker (the project's end
// without one); an end before the start renders nothing.
TimeRange subprojectRange(const Project& project);

inline std::string proxyFileOf(const std::string& projectFile) {
    return projectFile + "-PROX";
}

// Saves the project as Main_SaveProject does (an untitled one asks for a file) and renders its
// proxy: a WAV at the project's sample rate with the master's channels. The proxy is a media file
// the host knows from then on. False when the save was cancelled or failed or the proxy could not be
// written (the host says so in a message box).
bool saveAndRenderSubproject(Host& host, Project& project);

}  // namespace sim
