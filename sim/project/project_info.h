// The project's settings by the host's GetSetProjectInfo keys: the sample rate and the render
// settings, as numbers and texts, and the render metadata.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project.h"

namespace sim {

// The numeric keys in the order the host documents them, then the text keys.
const std::vector<std::string>& projectInfoNumberKeys();
const std::vector<std::string>& projectInfoTextKeys();

// Nothing for a key the host does not hold.
std::optional<double> projectInfoValue(const Project& project, const std::string& key);
std::optional<std::string> projectInfoText(const Project& project, const std::string& key);

// Each sets the key when the value is one it takes (a positive sample rate, a finite number, base64
// for a render format) and counts a change when the value changed; false when it does not.
bool setProjectInfoValue(Project& project, const std::string& key, double value);
bool setProjectInfoText(Project& project, const std::string& key, const std::string& value);
// "ID|value"; an empty value removes the entry.
bool setProjectMetadata(Project& project, const std::string& entry);

}  // namespace sim
