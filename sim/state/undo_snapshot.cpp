#include "state/undo_snapshot.h"

#include "project/project.h"

namespace sim {

std::string undoSnapshot(const Project& project, std::string projectText) {
    std::string snapshot = std::move(projectText);
    snapshot += '\0';
    snapshot += project.master->razorEdits;
    snapshot += '\0';
    for (const auto& track : project.tracks) {
        snapshot += track->razorEdits;
        snapshot += '\0';
    }
    return snapshot;
}

std::string snapshotProjectText(const std::string& snapshot) {
    return snapshot.substr(0, snapshot.find('\0'));
}

void restoreRazorEdits(Project& project, const std::string& snapshot) {
    size_t at = snapshot.find('\0');
    auto next = [&]() -> std::string {
        if (at == std::string::npos || at + 1 >= snapshot.size()) return {};
        const size_t end = snapshot.find('\0', at + 1);
        std::string text =
            snapshot.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        at = end;
        return text;
    };
    project.master->razorEdits = next();
    for (const auto& track : project.tracks) track->razorEdits = next();
}

}  // namespace sim
