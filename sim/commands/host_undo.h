// The undo point of a host command: the host's own commands record one point each when they change
// the project, and inside an undo block of the extension their change joins that block's point.
#pragma once

#include <functional>
#include <string>

namespace sim {

class Host;
struct Project;

// Runs `change` inside an undo block of the current project with the command's text and UNDO_STATE_*
// flags. A command run in a project that is not the current one has no undo history at hand here: its
// change is made without a point.
void withHostUndoPoint(Host& host, Project& project, const std::string& text, int flags,
                       const std::function<void()>& change);

}  // namespace sim
