#include "state/project_tabs.h"

#include "project/project.h"

namespace sim {

int ProjectTabs::edits(const Project& project) {
    return project.stateChangeCount - project.viewChanges;
}

bool ProjectTabs::dirty(const Project& project) const {
    auto found = m_tabs.find(&project);
    // A project the tabs hold no record of is as new: clean until its first edit.
    if (found == m_tabs.end()) return edits(project) != 0;
    return found->second.marked || edits(project) != found->second.cleanEdits;
}

void ProjectTabs::markDirty(const Project& project) {
    m_tabs[&project].marked = true;
}

void ProjectTabs::markClean(const Project& project) {
    Tab& tab = m_tabs[&project];
    tab.marked = false;
    tab.cleanEdits = edits(project);
}

int ProjectTabs::saves(const Project& project) const {
    auto found = m_tabs.find(&project);
    return found == m_tabs.end() ? 0 : found->second.saves;
}

void ProjectTabs::countSave(const Project& project) {
    ++m_tabs[&project].saves;
}

void ProjectTabs::keepUndo(const Project& project, UndoLog undo) {
    m_tabs[&project].undo = std::move(undo);
}

UndoLog ProjectTabs::takeUndo(const Project& project) {
    auto found = m_tabs.find(&project);
    if (found == m_tabs.end()) return UndoLog{};
    return std::exchange(found->second.undo, UndoLog{});
}

int ProjectTabs::openKeptBlocks() const {
    int open = 0;
    for (const auto& entry : m_tabs) open += entry.second.undo.depth();
    return open;
}

}  // namespace sim
