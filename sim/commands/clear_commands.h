#pragma once

namespace sim {

class HostCommands;

// Clearing what is shown or selected: 40020 the time selection and loop points, 42406 every razor
// area, 42025 the track envelope latches.
void defineClearCommands(HostCommands& commands);

}  // namespace sim
