#pragma once

namespace sim {

class HostCommands;

// The transport buttons (1007, 1008, 1013, 1016) and 40434, the edit cursor to the play cursor.
void defineTransportCommands(HostCommands& commands);
// The locking commands: locking on and off, and its modes.
void defineLockCommands(HostCommands& commands);
// 40290, the time selection to the selected items.
void defineTimeSelectionCommands(HostCommands& commands);

}  // namespace sim
