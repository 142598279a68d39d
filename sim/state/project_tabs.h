// What the host keeps about each project tab beside its project: whether it needs saving, how often it
// was saved, and the undo history of each tab that is not the current one.
#pragma once

#include <unordered_map>
#include <utility>

#include "state/undo_log.h"

namespace sim {

struct Project;

class ProjectTabs {
public:
    // A project needs saving after an edit since it was last loaded or saved: a change of its state
    // other than one of what is shown (Project::viewChanges), or a mark from outside.
    bool dirty(const Project& project) const;
    void markDirty(const Project& project);
    // After a load or a save: its current state is the saved one.
    void markClean(const Project& project);

    int saves(const Project& project) const;
    void countSave(const Project& project);

    // The undo history of a project that stops being current, kept until it is current again; a
    // project never current before gets an empty one.
    void keepUndo(const Project& project, UndoLog undo);
    UndoLog takeUndo(const Project& project);
    // The kept undo history of a project that is not current, where a block opened on it by project
    // (Undo_BeginBlock2) stays open while another tab is current.
    UndoLog& keptUndo(const Project& project) { return m_tabs[&project].undo; }
    // Undo blocks open on the projects that are not current.
    int openKeptBlocks() const;

    // A closed project's records go with it.
    void forget(const Project& project) { m_tabs.erase(&project); }

private:
    struct Tab {
        int cleanEdits = 0;  // the project's edit count when last loaded or saved
        bool marked = false;
        int saves = 0;
        UndoLog undo;
    };
    static int edits(const Project& project);

    std::unordered_map<const Project*, Tab> m_tabs;
};

}  // namespace sim
