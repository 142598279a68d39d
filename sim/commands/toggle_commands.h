#pragma once

namespace sim {

class HostCommands;

// The host option toggles the extension reads: 1156 (item grouping), 1157 (snapping), 41117 ("trim
// content behind items", also set on and off by 41120 / 41121), 42307 (rectify peaks), 41679
// (toolbar 1), 40279 (docker) and 40621 (loop points linked to the time selection).
void defineToggleCommands(HostCommands& commands);

}  // namespace sim
