// GetSetProjectInfo and GetSetProjectInfo_String: the project's settings, render settings and render
// metadata by the host's keys.
#include <cstring>
#include <string>

#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/project_info.h"

namespace sim {

namespace {

constexpr const char* kMetadataKey = "RENDER_METADATA";

// A key the headless host does not hold answers 0 and changes nothing; a value it does not take
// (a sample rate of 0) leaves the setting as it was, and the call answers the value held.
double getSetProjectInfo(ReaProject* handle, const char* key, double value, bool set) {
    if (!key) return 0.0;
    Project& project = Host::current().project(handle);
    if (set) setProjectInfoValue(project, key, value);
    return projectInfoValue(project, key).value_or(0.0);
}

// The host is given no size for the buffer: it writes the whole text, as the host does.
void copyOut(const std::string& text, char* buffer) {
    std::memcpy(buffer, text.c_str(), text.size() + 1);
}

// The metadata entry named in the buffer comes back in it (empty, and false, when the project has
// none); an empty buffer lists the identifiers that have a value, separated by ";". Written as
// "ID|value".
bool getSetMetadata(Project& project, char* buffer, bool set) {
    if (set) return setProjectMetadata(project, buffer);
    const std::string id = buffer;
    const auto& metadata = project.render.metadata;
    if (id.empty()) {
        std::string list;
        for (const auto& entry : metadata) list += (list.empty() ? "" : ";") + entry.first;
        copyOut(list, buffer);
        return true;
    }
    const auto found = metadata.find(id);
    copyOut(found == metadata.end() ? std::string() : found->second, buffer);
    return found != metadata.end();
}

// A key the host does not hold answers false and leaves the buffer as it is: a metadata identifier
// ("BWF:Description") is no key; it is read through RENDER_METADATA.
bool getSetProjectInfoString(ReaProject* handle, const char* key, char* buffer, bool set) {
    if (!key || !buffer) return false;
    Project& project = Host::current().project(handle);
    const std::string name = key;
    if (name == kMetadataKey) return getSetMetadata(project, buffer, set);
    if (set) return setProjectInfoText(project, name, buffer);
    const std::optional<std::string> text = projectInfoText(project, name);
    if (!text) return false;
    copyOut(*text, buffer);
    return true;
}

}  // namespace

void provideProjectInfoApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<GetSetProjectInfo, &getSetProjectInfo>();
    table.provide<GetSetProjectInfo_String, &getSetProjectInfoString>();
}

}  // namespace sim
