// The host's project tabs: opening a new one, making one current, saving a project and closing tabs,
// with the prompts the host shows for a project that needs saving.
#pragma once

#include <cstddef>

namespace sim {

class Host;
class UndoLog;
struct Project;

// The tab number of the project; -1 when it is no open project.
int tabOf(const Host& host, const Project& project);

// The project's undo history: the current project's is Host::undo, each other tab's is kept by
// Host::tabs until the tab is current again. A block opened on a project stays with it.
UndoLog& undoLogOf(Host& host, const Project& project);
// The undo blocks open on all projects together.
int openUndoBlocks(const Host& host);

// A new, empty, untitled tab after the last; it becomes current.
Project& addProjectTab(Host& host);

// Makes the tab current. The current project's undo history stays with it and the tab's own comes
// back, with any undo block open on it; the state change count of the project becoming current moves
// (for whoever watches the count, the project it reads is another). Returns whether the tab is current.
bool selectProjectTab(Host& host, std::size_t index);

// Saves the project to its file; an untitled project, or any with `saveAs`, asks for a file first.
// Returns false when the dialog was cancelled or the file could not be written (the host then says
// so in a message box), and the project stays as it was.
bool saveProject(Host& host, Project& project, bool saveAs);

// Closes the tab; one that needs saving asks first (Yes saves, No closes without saving, Cancel
// keeps it). Returns false when the tab stays open; a project with an undo block open on it is not
// closed, as a failure of the caller. The last tab closed leaves a new untitled one.
bool closeProjectTab(Host& host, Project& project);

}  // namespace sim
