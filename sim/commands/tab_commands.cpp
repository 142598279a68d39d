// Opening and closing project tabs. A tab that needs saving asks first; Cancel there ends the
// command, and the tabs closed before it stay closed.
#include "commands/tab_commands.h"

#include <vector>

#include "commands/host_commands.h"
#include "host.h"
#include "host_tabs.h"

namespace sim {

namespace {

// 40859 New project tab.
void newTab(Host& host, Project&) {
    addProjectTab(host);
}

// 40860 Close current project tab: the project the command runs in, the current one unless the
// command was given another.
void closeTab(Host& host, Project& project) {
    closeProjectTab(host, project);
}

// The tabs in their order, taken before any closes.
std::vector<Project*> openProjects(const Host& host) {
    std::vector<Project*> open;
    for (const auto& project : host.projects) open.push_back(project.get());
    return open;
}

// 41922 Close all projects but current.
void closeAllButCurrent(Host& host, Project&) {
    const Project* current = &host.currentProject();
    for (Project* project : openProjects(host)) {
        if (project != current && !closeProjectTab(host, *project)) return;
    }
}

// 40886 File: Close all projects, in tab order; a new untitled tab is left.
void closeAll(Host& host, Project&) {
    for (Project* project : openProjects(host)) {
        if (!closeProjectTab(host, *project)) return;
    }
}

}  // namespace

void defineTabCommands(HostCommands& commands) {
    commands.define(40859, &newTab);
    commands.define(40860, &closeTab);
    commands.define(41922, &closeAllButCurrent);
    commands.define(40886, &closeAll);
}

}  // namespace sim
