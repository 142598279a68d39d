/*
 * Finds the version in a library by scanning the file's bytes for a mark and taking the digits and
 * dots behind it.
 */
#include "owlhost/library_version.h"

#include "owlbridge_version.h"
#include "scenario/files.h"

namespace owl {

std::string versionAfterMark(const std::string& bytes, const std::string& mark) {
    constexpr size_t kLongest = 32;
    for (size_t at = bytes.find(mark); at != std::string::npos; at = bytes.find(mark, at + 1)) {
        const size_t start = at + mark.size();
        size_t end = start;
        // The bound lets end go one past the limit: a run of 33 digits stops at length 33 and is
        // refused below, not cut to 32.
        while (end < bytes.size() && end - start <= kLongest &&
               ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == '.'))
            ++end;
        // The string ends at its terminating zero; anything else is not the mark.
        if (end > start && end - start <= kLongest && end < bytes.size() && bytes[end] == '\0')
            return bytes.substr(start, end - start);
    }
    return {};
}

std::string libraryVersion(const std::filesystem::path& library) {
    const std::string version = versionAfterMark(readFileText(library, "extension library"), OB_VERSION_MARK);
    return version.empty() ? "no Owlbridge version in it" : "Owlbridge " + version;
}

}  // namespace owl
