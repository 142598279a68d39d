#include "commands/host_undo.h"

#include "host.h"

namespace sim {

void withHostUndoPoint(Host& host, Project& project, const std::string& text, int flags,
                       const std::function<void()>& change) {
    if (&project != &host.currentProject()) {
        change();
        return;
    }
    host.undo.begin([&host] { return host.snapshot(); });
    change();
    host.undo.end(text, flags);
    if (host.undo.depth() == 0) {
        project.changed();
        host.undo.settle(host.snapshot());
    }
}

}  // namespace sim
