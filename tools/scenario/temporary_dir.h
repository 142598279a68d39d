// A directory of owlhost's own under the system's temporary folder, removed when it goes.
#pragma once

#include <filesystem>
#include <string>

namespace owl {

class TemporaryDirectory {
public:
    // `prefix` and this process's id name it: "owlhost-state-1234".
    explicit TemporaryDirectory(const std::string& prefix);
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace owl
