#pragma once

namespace sim {

class HostCommands;

// The project tab commands: 40859 new tab, 40860 close the tab, 41922 close all but the current
// one, 40886 close all.
void defineTabCommands(HostCommands& commands);

}  // namespace sim
