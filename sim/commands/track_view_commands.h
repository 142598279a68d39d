#pragma once

namespace sim {

class HostCommands;

// The last touched track: 40914 makes the first selected track so, 40287 goes to the next track
// from it, leaving the other tracks selected.
void defineTrackViewCommands(HostCommands& commands);

}  // namespace sim
