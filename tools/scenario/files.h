// Reading and writing the files a user names (scenarios, project files), with failures that name
// the path and the reason: "PATH: cannot read the scenario: is a directory".
#pragma once

#include <filesystem>
#include <string>

namespace owl {

// The whole file; throws ScenarioError naming `what` when it cannot be read.
std::string readFileText(const std::filesystem::path& path, const std::string& what);

// Writes the whole text over the file; throws ScenarioError naming `what` when it cannot be written.
void writeFileText(const std::filesystem::path& path, const std::string& text, const std::string& what);

// Makes the directory when it is missing and checks that files can be written in it; throws
// ScenarioError naming `what` (a command-line option) when either fails.
void expectWritableDirectory(const std::filesystem::path& dir, const std::string& what);

}  // namespace owl
