#include "project/render_settings.h"

#include <cmath>
#include <limits>

namespace sim {

namespace {

struct WholeKey {
    const char* key;
    int RenderSettings::*field;
};
struct RealKey {
    const char* key;
    double RenderSettings::*field;
};
struct TextKey {
    const char* key;
    std::string RenderSettings::*field;
};

constexpr WholeKey kWholeKeys[] = {
    {"RENDER_SETTINGS", &RenderSettings::settings}, {"RENDER_BOUNDSFLAG", &RenderSettings::boundsFlag},
    {"RENDER_CHANNELS", &RenderSettings::channels}, {"RENDER_SRATE", &RenderSettings::sampleRate},
    {"RENDER_TAILFLAG", &RenderSettings::tailFlag}, {"RENDER_ADDTOPROJ", &RenderSettings::addToProject},
    {"RENDER_DITHER", &RenderSettings::dither},
};
constexpr RealKey kRealKeys[] = {
    {"RENDER_STARTPOS", &RenderSettings::startPos},
    {"RENDER_ENDPOS", &RenderSettings::endPos},
    {"RENDER_TAILMS", &RenderSettings::tailMs},
};
constexpr TextKey kTextKeys[] = {
    {"RECORD_PATH", &RenderSettings::recordPath}, {"RENDER_FILE", &RenderSettings::file},
    {"RENDER_PATTERN", &RenderSettings::pattern}, {"RENDER_FORMAT", &RenderSettings::format},
    {"RENDER_FORMAT2", &RenderSettings::format2},
};

template <class T, class Value>
bool assign(T& field, Value value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

bool operator==(const RenderSettings& a, const RenderSettings& b) {
    for (const WholeKey& key : kWholeKeys) {
        if (a.*key.field != b.*key.field) return false;
    }
    for (const RealKey& key : kRealKeys) {
        if (a.*key.field != b.*key.field) return false;
    }
    for (const TextKey& key : kTextKeys) {
        if (a.*key.field != b.*key.field) return false;
    }
    return a.metadata == b.metadata;
}

std::optional<double> renderValue(const RenderSettings& render, const std::string& key) {
    for (const WholeKey& whole : kWholeKeys) {
        if (key == whole.key) return render.*whole.field;
    }
    for (const RealKey& real : kRealKeys) {
        if (key == real.key) return render.*real.field;
    }
    return std::nullopt;
}

bool setRenderValue(RenderSettings& render, const std::string& key, double value, bool& changed) {
    changed = false;
    if (!std::isfinite(value)) return false;
    for (const WholeKey& whole : kWholeKeys) {
        if (key != whole.key) continue;
        constexpr double limit = std::numeric_limits<int>::max();
        changed = assign(render.*whole.field,
                         static_cast<int>(std::trunc(std::fmax(-limit, std::fmin(limit, value)))));
        return true;
    }
    for (const RealKey& real : kRealKeys) {
        if (key != real.key) continue;
        changed = assign(render.*real.field, value);
        return true;
    }
    return false;
}

const std::string* renderText(const RenderSettings& render, const std::string& key) {
    for (const TextKey& text : kTextKeys) {
        if (key == text.key) return &(render.*text.field);
    }
    return nullptr;
}

std::string* renderText(RenderSettings& render, const std::string& key) {
    return const_cast<std::string*>(renderText(static_cast<const RenderSettings&>(render), key));
}

bool setMetadataEntry(RenderSettings& render, const std::string& entry, bool& changed) {
    changed = false;
    const std::size_t bar = entry.find('|');
    if (bar == std::string::npos || bar == 0) return false;
    const std::string id = entry.substr(0, bar);
    const std::string value = entry.substr(bar + 1);
    if (value.empty()) {
        changed = render.metadata.erase(id) != 0;
        return true;
    }
    changed = assign(render.metadata[id], value);
    return true;
}

}  // namespace sim
