#include "project/project_info.h"

#include <cmath>

#include "projectfile/render_rpp.h"

namespace sim {

namespace {

bool isFormatKey(const std::string& key) {
    return key == "RENDER_FORMAT" || key == "RENDER_FORMAT2";
}

}  // namespace

const std::vector<std::string>& projectInfoNumberKeys() {
    static const std::vector<std::string> keys = {
        "RENDER_SETTINGS",  "RENDER_BOUNDSFLAG", "RENDER_CHANNELS", "RENDER_SRATE",
        "RENDER_STARTPOS",  "RENDER_ENDPOS",     "RENDER_TAILFLAG", "RENDER_TAILMS",
        "RENDER_ADDTOPROJ", "RENDER_DITHER",     "PROJECT_SRATE",   "PROJECT_SRATE_USE"};
    return keys;
}

const std::vector<std::string>& projectInfoTextKeys() {
    static const std::vector<std::string> keys = {"RECORD_PATH", "RENDER_FILE", "RENDER_PATTERN",
                                                  "RENDER_FORMAT", "RENDER_FORMAT2"};
    return keys;
}

std::optional<double> projectInfoValue(const Project& project, const std::string& key) {
    if (key == "PROJECT_SRATE") return project.settings.sampleRate;
    if (key == "PROJECT_SRATE_USE") return project.settings.useSampleRate ? 1.0 : 0.0;
    return renderValue(project.render, key);
}

std::optional<std::string> projectInfoText(const Project& project, const std::string& key) {
    const std::string* text = renderText(project.render, key);
    if (!text) return std::nullopt;
    return *text;
}

bool setProjectInfoValue(Project& project, const std::string& key, double value) {
    ProjectSettings& settings = project.settings;
    bool changed = false;
    if (key == "PROJECT_SRATE") {
        if (!std::isfinite(value) || !(value > 0.0)) return false;
        changed = value != settings.sampleRate;
        settings.sampleRate = value;
    } else if (key == "PROJECT_SRATE_USE") {
        changed = (value != 0.0) != settings.useSampleRate;
        settings.useSampleRate = value != 0.0;
    } else if (!setRenderValue(project.render, key, value, changed)) {
        return false;
    }
    if (changed) project.changed();
    return true;
}

bool setProjectInfoText(Project& project, const std::string& key, const std::string& value) {
    std::string* text = renderText(project.render, key);
    // A render format is base64: the project file's format block holds nothing else.
    if (!text || (isFormatKey(key) && !projectfile::isRenderFormat(value))) return false;
    if (value != *text) {
        *text = value;
        project.changed();
    }
    return true;
}

bool setProjectMetadata(Project& project, const std::string& entry) {
    bool changed = false;
    if (!setMetadataEntry(project.render, entry, changed)) return false;
    if (changed) project.changed();
    return true;
}

}  // namespace sim
