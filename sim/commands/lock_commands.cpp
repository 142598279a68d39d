// The locking commands. They change the project's locking settings (state/locking.h); like the host's
// option toggles they are no change of the project's contents, so the state change count stays.
#include "commands/host_commands.h"
#include "commands/project_commands.h"
#include "host.h"

namespace sim {

namespace {

template <bool Locking::*Setting, bool Value>
void set(Host&, Project& project) {
    project.locking.*Setting = Value;
}

}  // namespace

void defineLockCommands(HostCommands& commands) {
    commands.define(40569, &set<&Locking::enabled, true>);             // Locking: Enable locking
    commands.define(40570, &set<&Locking::enabled, false>);            // Locking: Disable locking
    commands.define(40572, &set<&Locking::timeSelection, false>);      // Clear time selection locking mode
    commands.define(40578, &set<&Locking::itemsLeftRight, false>);     // Clear left/right item locking mode
    commands.define(40581, &set<&Locking::itemsUpDown, false>);        // Clear up/down item locking mode
    commands.define(40595, &set<&Locking::itemEdges, true>);           // Set item edges locking mode
    commands.define(40598, &set<&Locking::itemFadeHandles, true>);     // Set item fade/volume handles mode
    commands.define(41849, &set<&Locking::itemEnvelopes, true>);       // Set item envelope locking mode
    commands.define(41852, &set<&Locking::itemStretchMarkers, true>);  // Set item stretch marker mode
}

}  // namespace sim
