// Setting the time selection, as every host function and command that sets it does.
#pragma once

namespace sim {

class Host;
struct Project;
struct TimeRange;

// The host option that makes the loop points follow the time selection.
inline constexpr int kLoopPointsLinkedToTimeSelection = 40621;

// Sets the time selection of `project` to `range` (its ends in order, not before 0). The loop points
// follow it while host option 40621 is on. Only a range that differs from the one held counts as a
// change. Returns whether anything changed.
bool setTimeSelection(Host& host, Project& project, const TimeRange& range);
// Sets the loop points alone; only a change counts.
bool setLoopPoints(Project& project, const TimeRange& range);

}  // namespace sim
