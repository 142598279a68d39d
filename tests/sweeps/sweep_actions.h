// The actions a sweep runs: every one `owlhost actions` lists, and the commands that record no undo
// point on purpose.
#pragma once

#include <string>
#include <vector>

#include "host.h"

namespace owltest {

struct SweepAction {
    int command = 0;
    std::string id;    // without the leading "_"
    std::string kind;  // "command", "toggle" or "timer"
};

// What `owlhost actions` lists for a host with these options, in the same order.
std::vector<SweepAction> registeredActions(const sim::HostOptions& options);

// Why the action changes the project without an undo point; null for an action that must record one.
const char* noUndoReason(const std::string& id);

}  // namespace owltest
