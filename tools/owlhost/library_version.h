// Which release an extension library file is, read from the file without loading it.
#pragma once

#include <filesystem>
#include <string>

namespace owl {

// "Owlbridge 1.2.3", or what the file lacks ("no Owlbridge version in it"); throws ScenarioError when
// the file cannot be read.
std::string libraryVersion(const std::filesystem::path& library);

// The version that follows `mark` in `bytes` (a version is digits and dots, 32 at most); empty when
// there is none.
std::string versionAfterMark(const std::string& bytes, const std::string& mark);

}  // namespace owl
