// A project's render settings and render metadata, as the project file's RENDER_* lines,
// RECORD_PATH, the <RENDER_CFG> blocks and <RENDER_METADATA hold them, reached by the host's
// GetSetProjectInfo keys.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace sim {

// The defaults are those of a new project.
struct RenderSettings {
    int settings = 0;                             // RENDER_SETTINGS (RENDER_STEMS): &512 embeds the metadata
    int boundsFlag = 1;                           // RENDER_BOUNDSFLAG (RENDER_RANGE 1): 1 the entire project
    double startPos = 0.0;                        // RENDER_STARTPOS (RENDER_RANGE 2), seconds
    double endPos = 0.0;                          // RENDER_ENDPOS (RENDER_RANGE 3), seconds
    int tailFlag = 18;                            // RENDER_TAILFLAG (RENDER_RANGE 4)
    double tailMs = 1000.0;                       // RENDER_TAILMS (RENDER_RANGE 5)
    int channels = 2;                             // RENDER_CHANNELS (RENDER_FMT 2)
    int sampleRate = 0;                           // RENDER_SRATE (RENDER_FMT 3): 0 the project's rate
    int addToProject = 0;                         // RENDER_ADDTOPROJ
    int dither = 0;                               // RENDER_DITHER
    std::string recordPath = "Media";             // RECORD_PATH (its first field)
    std::string file;                             // RENDER_FILE
    std::string pattern;                          // RENDER_PATTERN
    std::string format;                           // RENDER_FORMAT: the <RENDER_CFG block's base64 text
    std::string format2;                          // RENDER_FORMAT2: the <RENDER_CFG2 block's
    std::map<std::string, std::string> metadata;  // "BWF:Description" -> its value; no empty values
};

bool operator==(const RenderSettings& a, const RenderSettings& b);

// The numeric keys: the value, or nothing for a key that is not one of them.
std::optional<double> renderValue(const RenderSettings& render, const std::string& key);
// Sets a numeric key (whole-number keys take the value cut toward zero); false when the key is not
// one of them or the value is not finite. `changed` tells whether the setting changed.
bool setRenderValue(RenderSettings& render, const std::string& key, double value, bool& changed);

// The text keys (RECORD_PATH, RENDER_FILE, RENDER_PATTERN, RENDER_FORMAT, RENDER_FORMAT2); null for a
// key that is not one of them.
std::string* renderText(RenderSettings& render, const std::string& key);
const std::string* renderText(const RenderSettings& render, const std::string& key);

// One metadata entry "ID|value", as RENDER_METADATA is written: an empty value removes the entry.
// False for a text without "|" or with an empty ID. `changed` tells whether the metadata changed.
bool setMetadataEntry(RenderSettings& render, const std::string& entry, bool& changed);

}  // namespace sim
