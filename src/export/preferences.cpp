#include "export/preferences.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/reaper_api.h"

namespace {

constexpr const char* kSection = "ZAV Export";
constexpr const char* kCopy = "Copy";
constexpr const char* kSubproject = "Subproject";
constexpr const char* kPix = "PIX";
constexpr const char* kChannels = "Channels";

std::string FormatFlags(bool a, bool b, bool c, bool d, bool e) {
    char text[16];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d", a ? 1 : 0, b ? 1 : 0, c ? 1 : 0, d ? 1 : 0, e ? 1 : 0);
    return text;
}

void ParseFlags(const std::string& text, bool& a, bool& b, bool& c, bool& d, bool& e) {
    if (text.empty()) return;
    int values[5] = {0, 0, 0, 0, 0};
    std::sscanf(text.c_str(), "%d,%d,%d,%d,%d", &values[0], &values[1], &values[2], &values[3], &values[4]);
    a = values[0] != 0;
    b = values[1] != 0;
    c = values[2] != 0;
    d = values[3] != 0;
    e = values[4] != 0;
}

std::string Read(const char* key) {
    const char* value = GetExtState(kSection, key);
    return value ? std::string(value) : std::string();
}

}  // namespace

int ClampMasterChannels(long channels) {
    if (channels < kMinMasterChannels) return kMinMasterChannels;
    if (channels > kMaxMasterChannels) return kMaxMasterChannels;
    return static_cast<int>(channels);
}

StoredPreferences ToStored(const Preferences& p) {
    StoredPreferences stored;
    stored.copy = FormatFlags(p.copyTrackInfo, p.copyMasterTrack, p.copyRenderMetadata, p.copyVideoTrack,
                              p.preserveRelativePosition);
    stored.subproject = FormatFlags(p.endWithNewProjectSelected, p.closeNewProject, p.renderAsSubproject,
                                    p.importSubproject, p.replaceSelection);
    stored.pix = p.videoTrackName;
    stored.channels = std::to_string(p.masterChannels);
    return stored;
}

void FromStored(const StoredPreferences& s, Preferences& p) {
    ParseFlags(s.copy, p.copyTrackInfo, p.copyMasterTrack, p.copyRenderMetadata, p.copyVideoTrack,
               p.preserveRelativePosition);
    ParseFlags(s.subproject, p.endWithNewProjectSelected, p.closeNewProject, p.renderAsSubproject,
               p.importSubproject, p.replaceSelection);
    if (!s.pix.empty()) {
        const std::size_t length = std::min(s.pix.size(), sizeof p.videoTrackName - 1);
        std::memcpy(p.videoTrackName, s.pix.data(), length);
        p.videoTrackName[length] = '\0';
    }
    if (!s.channels.empty())
        p.masterChannels = ClampMasterChannels(std::strtol(s.channels.c_str(), nullptr, 10));
}

void Preferences::LoadFromExtState() {
    FromStored(StoredPreferences{Read(kCopy), Read(kSubproject), Read(kPix), Read(kChannels)}, *this);
}

void Preferences::SaveToExtState() const {
    const StoredPreferences stored = ToStored(*this);
    SetExtState(kSection, kCopy, stored.copy.c_str(), true);
    SetExtState(kSection, kSubproject, stored.subproject.c_str(), true);
    SetExtState(kSection, kPix, stored.pix.c_str(), true);
    SetExtState(kSection, kChannels, stored.channels.c_str(), false);
}

void UpdateCheckboxDependencies(Preferences& prefs) {
    if (!prefs.renderAsSubproject) prefs.importSubproject = false;
    if (!prefs.importSubproject) prefs.replaceSelection = false;
}
