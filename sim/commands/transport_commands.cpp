// The transport buttons and the edit cursor at the play cursor. A transport change is no change of
// the project: the state change count stays.
#include "commands/edit_cursor.h"
#include "commands/host_commands.h"
#include "commands/project_commands.h"
#include "host.h"

namespace sim {

namespace {

template <TransportButton Button>
void press(Host&, Project& project) {
    project.transport.press(Button, project.cursor);
}

// 40434 View: Move edit cursor to play cursor. Stopped, the play cursor is the edit cursor.
void editCursorToPlayCursor(Host&, Project& project) {
    moveEditCursor(project, project.transport.playPosition(project.cursor));
}

}  // namespace

void defineTransportCommands(HostCommands& commands) {
    commands.define(1007, &press<TransportButton::play>);
    commands.define(1008, &press<TransportButton::pause>);
    commands.define(1013, &press<TransportButton::record>);
    commands.define(1016, &press<TransportButton::stop>);
    commands.define(40434, &editCursorToPlayCursor);
}

}  // namespace sim
