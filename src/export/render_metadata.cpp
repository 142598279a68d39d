#include "export/render_metadata.h"

#include <cmath>

namespace {

constexpr const char* kMetadata = "RENDER_METADATA";
constexpr const char* kBwfDescription = "BWF:Description";
constexpr const char* kIxmlUserDescription = "IXML:USER:Description";
constexpr int kEmbedMetadata = 512;
constexpr std::size_t kTextSize = 4096;

// RENDER_SETTINGS is the first number; the others are whole numbers, except those below.
bool IsFractional(const std::string& key) {
    return key == "RENDER_STARTPOS" || key == "RENDER_ENDPOS" || key == "RENDER_TAILMS";
}

// The host fills the buffer without being told its size: the buffer is as large as the texts it
// holds may be, and the end is terminated whatever the host did. `query` goes in the buffer (the
// metadata identifier); a key the host does not answer reads as empty.
std::string ReadText(ReaProject* project, const char* key, const std::string& query) {
    std::vector<char> buffer(kTextSize, '\0');
    query.copy(buffer.data(), kTextSize - 1);
    if (!GetSetProjectInfo_String(project, key, buffer.data(), false)) return std::string();
    buffer.back() = '\0';
    return buffer.data();
}

void WriteText(ReaProject* project, const char* key, const std::string& value) {
    std::vector<char> buffer(value.begin(), value.end());
    buffer.push_back('\0');
    GetSetProjectInfo_String(project, key, buffer.data(), true);
}

std::vector<std::string> BuildIds() {
    std::vector<std::string> ids;
    for (const char* field :
         {"Description", "OriginationDate", "OriginationTime", "Originator", "OriginatorReference"})
        ids.push_back(std::string("BWF:") + field);
    for (const char* field : {"PROJECT", "SCENE", "NOTE", "USER", "CIRCLED", "TAPE", "FILE_UID"})
        ids.push_back(std::string("IXML:") + field);
    for (const char* field : {"Description", "Designer", "Library", "Manufacturer", "Show", "URL"})
        ids.push_back(std::string("IXML:USER:") + field);
    return ids;
}

}  // namespace

const std::array<const char*, 12> kRenderNumberKeys = {
    "RENDER_SETTINGS",  "RENDER_BOUNDSFLAG", "RENDER_CHANNELS", "RENDER_SRATE",
    "RENDER_STARTPOS",  "RENDER_ENDPOS",     "RENDER_TAILFLAG", "RENDER_TAILMS",
    "RENDER_ADDTOPROJ", "RENDER_DITHER",     "PROJECT_SRATE",   "PROJECT_SRATE_USE"};

const std::array<const char*, 5> kRenderTextKeys = {"RECORD_PATH", "RENDER_FILE", "RENDER_PATTERN",
                                                    "RENDER_FORMAT", "RENDER_FORMAT2"};

const std::vector<std::string>& RenderMetadataIds() {
    static const std::vector<std::string> ids = BuildIds();
    return ids;
}

int RenderSettingsToWrite(double settings) {
    const double whole = std::trunc(settings);
    const int value = std::isfinite(whole) && std::fabs(whole) < 2147483647.0 ? static_cast<int>(whole) : 0;
    return value | kEmbedMetadata;
}

std::string MetadataEntry(const std::string& id, const std::string& value) {
    return id + "|" + value;
}

void CopyRenderMetadataFunc(ReaProject* source, ReaProject* target, const Preferences& prefs) {
    SelectProjectInstance(source);
    std::array<double, kRenderNumberKeys.size()> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const double value = GetSetProjectInfo(source, kRenderNumberKeys[i], 0.0, false);
        if (i == 0)
            numbers[i] = RenderSettingsToWrite(value);
        else
            numbers[i] =
                IsFractional(kRenderNumberKeys[i]) || !std::isfinite(value) ? value : std::trunc(value);
    }
    std::array<std::string, kRenderTextKeys.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = ReadText(source, kRenderTextKeys[i], std::string());
    const std::vector<std::string>& ids = RenderMetadataIds();
    std::vector<std::string> values;
    values.reserve(ids.size());
    // The metadata is read through its own key, with the identifier handed over in the buffer.
    for (const std::string& id : ids) values.push_back(ReadText(source, kMetadata, id));

    SelectProjectInstance(target);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        GetSetProjectInfo(target, kRenderNumberKeys[i], numbers[i], true);
    for (std::size_t i = 0; i < texts.size(); ++i) WriteText(target, kRenderTextKeys[i], texts[i]);
    for (std::size_t i = 0; i < ids.size(); ++i)
        WriteText(target, kMetadata, MetadataEntry(ids[i], values[i]));
    if (prefs.description[0] != '\0') {
        WriteText(target, kMetadata, MetadataEntry(kBwfDescription, prefs.description));
        WriteText(target, kMetadata, MetadataEntry(kIxmlUserDescription, prefs.description));
    }
}
