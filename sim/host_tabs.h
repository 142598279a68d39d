// The host's project tabs: opening a new one, making one current, saving a project and closing tabs,
// with the prompts the host shows for a project that needs saving.
#pragma once

#include <cstddef>

namespace sim {

class Host;
struct Project;

// The tab number of the project; -1 when it is no open project.
int tabOf(const Host& host, const Project& project);

// A new, empty, untitled tab after the last; it becomes current.
Project& addProjectTab(Host& host);

// Makes the tab current. The current project's undo history stays with it and the tab's own comes
// back; the state change count of the project becoming current moves (for whoever watches the count,
// the project it reads is another). Refused, as a failure of the caller, inside an open undo block.
// Returns whether the tab is current.
bool selectProjectTab(Host& host, std::size_t index);

// Saves the project to its file; an untitled project, or any with `saveAs`, asks for a file first.
// Returns false when the dialog was cancelled or the file could not be written (the host then says
// so in a message box), and the project stays as it was.
bool saveProject(Host& host, Project& project, bool saveAs);

// Closes the tab; one that needs saving asks first (Yes saves, No closes without saving, Cancel
// keeps it). Returns false when the tab stays open. The last tab closed leaves a new untitled one.
bool closeProjectTab(Host& host, Project& project);

}  // namespace sim
