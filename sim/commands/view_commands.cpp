// The host's horizontal zoom: one step about the edit cursor, or about the play cursor while the
// transport plays. The view is no part of the project: its state change count stays.
#include "commands/view_commands.h"

#include "commands/host_commands.h"
#include "host.h"
#include "project/view_moves.h"

namespace sim {

namespace {

template <bool In>
void zoom(Host& host, Project& project) {
    const double centre =
        project.transport.playState() == 0 ? project.cursor : project.transport.playPosition(project.cursor);
    zoomAbout(host.desktop.arrange, project.view.arrange, centre, In ? kZoomStep : 1.0 / kZoomStep);
}

}  // namespace

void defineViewCommands(HostCommands& commands) {
    commands.define(1011, &zoom<false>);
    commands.define(1012, &zoom<true>);
}

}  // namespace sim
