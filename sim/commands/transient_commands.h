#pragma once

namespace sim {

class HostCommands;

// 40375 / 40376: the edit cursor to the next / previous transient in the selected items.
void defineTransientCommands(HostCommands& commands);

}  // namespace sim
