#include "commands/host_commands.h"

#include "commands/clear_commands.h"
#include "commands/edit_commands.h"
#include "commands/envelope_commands.h"
#include "commands/item_commands.h"
#include "commands/project_commands.h"
#include "commands/render_commands.h"
#include "commands/tab_commands.h"
#include "commands/toggle_commands.h"
#include "commands/track_view_commands.h"
#include "commands/transient_commands.h"
#include "commands/view_commands.h"

namespace sim {

HostCommands::HostCommands() {
    defineToggleCommands(*this);
    defineItemCommands(*this);
    defineEditCommands(*this);
    defineEnvelopeCommands(*this);
    defineTransportCommands(*this);
    defineLockCommands(*this);
    defineTimeSelectionCommands(*this);
    defineTabCommands(*this);
    defineTrackViewCommands(*this);
    defineViewCommands(*this);
    defineClearCommands(*this);
    defineTransientCommands(*this);
    defineRenderCommands(*this);
}

void HostCommands::run(Host& host, Project& project, int command) {
    logRun(project, command);
    auto role = m_roles.find(command);
    if (role != m_roles.end()) role->second(host, project);
}

int HostCommands::toggleState(int command) const {
    auto found = m_toggles.find(command);
    return found == m_toggles.end() ? -1 : found->second;
}

}  // namespace sim
