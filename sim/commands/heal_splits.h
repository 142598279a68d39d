#pragma once

namespace sim {

class Host;
struct Project;

// 40548 Item: Heal splits in items. Selected neighbours on one track, where the second continues
// the first's material without a gap (same source, rate, direction, pitch and channel mode, start
// offset carrying on), merge into the first. For MIDI the same source is the same pool of events or
// the same event data.
void healSplits(Host& host, Project& project);

}  // namespace sim
