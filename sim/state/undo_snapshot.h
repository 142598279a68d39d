// What an undo point keeps of a project: its text in the host's project-file form, and what that form
// does not hold but undo must bring back: the razor text of every track.
#pragma once

#include <string>
#include <vector>

namespace sim {

struct Project;

// The project text, then a NUL and the razor text of the master and of each track in order, each
// ended by a NUL. A razor text is a C string from the host's functions, so it holds no NUL itself.
std::string undoSnapshot(const Project& project, std::string projectText);
// The same from the razor texts: the master's first, then each track's in order.
std::string undoSnapshot(std::string projectText, const std::vector<std::string>& razorTexts);
// The razor texts a snapshot kept: the master's first, then each track's in order.
std::vector<std::string> snapshotRazorTexts(const std::string& snapshot);
// The project-file part of a snapshot.
std::string snapshotProjectText(const std::string& snapshot);
// Gives the master and each track of `project`, already read back from the snapshot's project text,
// the razor text the snapshot kept for it; a track the snapshot did not know gets none.
void restoreRazorEdits(Project& project, const std::string& snapshot);

}  // namespace sim
