#pragma once

namespace sim {

class HostCommands;

// The horizontal zoom commands, 1011 out and 1012 in.
void defineViewCommands(HostCommands& commands);

}  // namespace sim
