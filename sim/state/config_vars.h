// The host's configuration variables: global preferences, and per-project settings that live in
// each project. Each keeps its true size (8 bytes for a double, 4 for an int).
#pragma once

#include <cstddef>
#include <string>

#include "state/frame_rate.h"

namespace sim {

struct ProjectSettings {
    double projtimeoffs = 0.0;
    double projpeaksgain = 1.0;
    double playrate = 1.0;
    // The project sample rate (SAMPLERATE), which GetSetProjectInfo hands out; no configuration variable.
    double sampleRate = 44100.0;
    bool useSampleRate = false;
    // The frame rate of timecode (the TIMEMODE line); no configuration variable.
    FrameRate frameRate;
};

struct GlobalPreferences {
    double deffadelen = 0.01;
    int deffadeshape = 0;
    double defsplitxfadelen = 0.01;
    int defxfadeshape = 0;
    // "If no items are selected, some split/trim/delete actions affect all items at the edit
    // cursor", on by default. Not a configuration variable the headless host hands out: the host
    // does not document its name.
    bool editsWithoutSelectionAtCursor = true;
};

struct ConfigAddress {
    void* address = nullptr;
    int size = 0;
};

// A global preference by name; empty when the host has no such preference.
ConfigAddress globalConfig(GlobalPreferences& preferences, const std::string& name);

// Per-project settings are reached by a nonzero offset; 0 means "not a per-project setting".
int projectConfigOffset(const std::string& name, int* size);
ConfigAddress projectConfig(ProjectSettings& settings, int offset);

}  // namespace sim
