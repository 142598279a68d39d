#include "state/written_files.h"

namespace sim {

void WrittenFiles::record(WrittenFile file) {
    for (WrittenFile& known : m_files) {
        if (known.path == file.path) {
            known = std::move(file);
            return;
        }
    }
    m_files.push_back(std::move(file));
}

}  // namespace sim
