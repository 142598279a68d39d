#include "state/undo_snapshot.h"

#include "project/project.h"

namespace sim {

std::string undoSnapshot(const Project& project, std::string projectText) {
    std::vector<std::string> razorTexts{project.master->razorEdits};
    for (const auto& track : project.tracks) razorTexts.push_back(track->razorEdits);
    return undoSnapshot(std::move(projectText), razorTexts);
}

std::string undoSnapshot(std::string projectText, const std::vector<std::string>& razorTexts) {
    std::string snapshot = std::move(projectText);
    snapshot += '\0';
    for (const std::string& text : razorTexts) {
        snapshot += text;
        snapshot += '\0';
    }
    return snapshot;
}

std::string snapshotProjectText(const std::string& snapshot) {
    return snapshot.substr(0, snapshot.find('\0'));
}

std::vector<std::string> snapshotRazorTexts(const std::string& snapshot) {
    std::vector<std::string> texts;
    size_t at = snapshot.find('\0');
    while (at != std::string::npos && at + 1 < snapshot.size()) {
        const size_t end = snapshot.find('\0', at + 1);
        texts.push_back(snapshot.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1));
        at = end;
    }
    return texts;
}

void restoreRazorEdits(Project& project, const std::string& snapshot) {
    const std::vector<std::string> texts = snapshotRazorTexts(snapshot);
    auto text = [&](size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    project.master->razorEdits = text(0);
    for (size_t i = 0; i < project.tracks.size(); ++i) project.tracks[i]->razorEdits = text(i + 1);
}

}  // namespace sim
