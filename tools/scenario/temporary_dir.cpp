#include "scenario/temporary_dir.h"

#include <unistd.h>

namespace owl {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory(const std::string& prefix)
    : m_path(fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()))) {
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code error;
    fs::remove_all(m_path, error);
}

}  // namespace owl
