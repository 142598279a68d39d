#include "host_tabs.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "host.h"
#include "project/project_length.h"
#include "projectfile/project_file.h"

namespace sim {

namespace {

constexpr int kYesNoCancel = 3;
constexpr int kYes = 6;
constexpr int kNo = 7;

std::string shownName(const Project& project) {
    return project.file.empty() ? std::string("[Unsaved project]") : project.file;
}

bool writeWhole(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    return out && out.write(text.data(), static_cast<std::streamsize>(text.size())) && out.flush();
}

// The tab at `index` goes; the tabs after it move down one, and the current tab stays current where
// it is open. Closing the current tab makes the tab that takes its place current, or the one before
// it when it was the last. False when the tab could not stop being current.
bool removeTab(Host& host, std::size_t index) {
    if (static_cast<int>(index) == host.currentProjectIndex) {
        if (host.projects.size() > 1) {
            if (!selectProjectTab(host, index + 1 < host.projects.size() ? index + 1 : index - 1))
                return false;
        } else {
            // The host always holds one project: the last one closed gives way to a new one.
            host.projects.push_back(std::make_unique<Project>());
            Project& fresh = *host.projects.back();
            host.tabs.markClean(fresh);
            fresh.changed();
            ++fresh.viewChanges;
            host.undo = UndoLog{};
            host.currentProjectIndex = static_cast<int>(host.projects.size()) - 1;
            if (host.options().keepUndoSnapshots) host.undo.settle(host.snapshot());
        }
    }
    host.tabs.forget(*host.projects[index]);
    host.projects.erase(host.projects.begin() + static_cast<std::ptrdiff_t>(index));
    if (host.currentProjectIndex > static_cast<int>(index)) --host.currentProjectIndex;
    return true;
}

}  // namespace

UndoLog& undoLogOf(Host& host, const Project& project) {
    return &project == &host.currentProject() ? host.undo : host.tabs.keptUndo(project);
}

int openUndoBlocks(const Host& host) {
    return host.undo.depth() + host.tabs.openKeptBlocks();
}

int tabOf(const Host& host, const Project& project) {
    for (std::size_t i = 0; i < host.projects.size(); ++i) {
        if (host.projects[i].get() == &project) return static_cast<int>(i);
    }
    return -1;
}

Project& addProjectTab(Host& host) {
    host.projects.push_back(std::make_unique<Project>());
    Project& added = *host.projects.back();
    host.tabs.markClean(added);
    selectProjectTab(host, host.projects.size() - 1);
    return added;
}

bool selectProjectTab(Host& host, std::size_t index) {
    if (index >= host.projects.size()) return false;
    if (static_cast<int>(index) == host.currentProjectIndex) return true;
    host.tabs.keepUndo(host.currentProject(), std::move(host.undo));
    host.currentProjectIndex = static_cast<int>(index);
    Project& current = host.currentProject();
    host.undo = host.tabs.takeUndo(current);
    current.changed();
    ++current.viewChanges;
    // The point an outside change goes back to: the project as it is now current.
    if (host.options().keepUndoSnapshots) host.undo.settle(host.snapshot());
    return true;
}

bool saveProject(Host& host, Project& project, bool saveAs) {
    std::string file = project.file;
    if (file.empty() || saveAs) {
        const std::optional<std::string> chosen = host.dialogs.askSaveAs("Save project", shownName(project));
        if (!chosen || chosen->empty()) return false;
        file = *chosen;
    }
    if (!writeWhole(file, projectfile::projectText(project))) {
        host.dialogs.showMessage("message", "Could not write " + file + ": " + std::strerror(errno),
                                 "Save project", 0);
        return false;
    }
    project.file = file;
    host.tabs.markClean(project);
    host.tabs.countSave(project);
    // As media (a subproject), a project is as long as its items and markers reach, with the master's
    // channels.
    host.written.record({file, "project", projectLength(project), project.master->channels});
    return true;
}

bool closeProjectTab(Host& host, Project& project) {
    const int index = tabOf(host, project);
    if (index < 0) return false;
    if (undoLogOf(host, project).depth() != 0) {
        // Its block's undo point would have no project to land in.
        host.failures.push_back("a project tab was closed inside an undo block open on it");
        return false;
    }
    if (host.tabs.dirty(project)) {
        const int answer =
            host.dialogs.showMessage("message", "Save changes to " + shownName(project) + " before closing?",
                                     "Close project", kYesNoCancel);
        if (answer == kYes) {
            if (!saveProject(host, project, false)) return false;
        } else if (answer != kNo) {
            return false;
        }
    }
    return removeTab(host, static_cast<std::size_t>(index));
}

}  // namespace sim
