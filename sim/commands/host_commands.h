// The host's own numbered commands: what runs when the extension asks for a number that is not
// one of its own. Every number run is logged; a number whose role the extension relies on is
// performed on the model.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

namespace sim {

class Host;
struct Project;

struct CommandRun {
    int command;
    const Project* project;
};

class HostCommands {
public:
    using Role = void (*)(Host&, Project&);

    HostCommands();

    void run(Host& host, Project& project, int command);
    void define(int command, Role role) { m_roles[command] = role; }

    // Host option toggles: -1 for a number without toggle state.
    int toggleState(int command) const;
    void setToggle(int command, int state) { m_toggles[command] = state; }
    bool isToggle(int command) const { return m_toggles.count(command) != 0; }
    const std::map<int, int>& toggles() const { return m_toggles; }

    const std::vector<CommandRun>& log() const { return m_log; }
    void logRun(const Project& project, int command) { m_log.push_back({command, &project}); }

private:
    std::unordered_map<int, Role> m_roles;
    std::map<int, int> m_toggles;
    std::vector<CommandRun> m_log;
};

}  // namespace sim
