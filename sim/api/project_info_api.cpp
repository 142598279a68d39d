// GetSetProjectInfo: the project's numeric settings by the host's keys.
#include <cmath>
#include <string>

#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/project.h"

namespace sim {

namespace {

// The keys the headless host holds; any other answers 0 and changes nothing.
double getSetProjectInfo(ReaProject* handle, const char* key, double value, bool set) {
    if (!key) return 0.0;
    ProjectSettings& settings = Host::current().project(handle).settings;
    const std::string name = key;
    Project& project = Host::current().project(handle);
    if (name == "PROJECT_SRATE") {
        if (set && std::isfinite(value) && value > 0.0 && value != settings.sampleRate) {
            settings.sampleRate = value;
            project.changed();
        }
        return settings.sampleRate;
    }
    if (name == "PROJECT_SRATE_USE") {
        if (set && (value != 0.0) != settings.useSampleRate) {
            settings.useSampleRate = value != 0.0;
            project.changed();
        }
        return settings.useSampleRate ? 1.0 : 0.0;
    }
    return 0.0;
}

}  // namespace

void provideProjectInfoApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<GetSetProjectInfo, &getSetProjectInfo>();
}

}  // namespace sim
