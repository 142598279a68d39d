// Moving the edit cursor, as every host function and command that moves it does.
#pragma once

namespace sim {

struct Project;

// Puts the edit cursor of `project` at `time` (not before 0). It counts as a change of the project only
// when the cursor changes place. With `seekPlay`, a playing or paused transport's play cursor goes
// there too. Returns whether the edit cursor moved.
bool moveEditCursor(Project& project, double time, bool seekPlay = false);

}  // namespace sim
