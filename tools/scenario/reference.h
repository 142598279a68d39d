// The reference pages of docs/: the registered actions and the options menu as Markdown, read from a
// freshly started host, so that the pages follow the registry and the menus as they are built.
#pragma once

#include <string>
#include <vector>

#include "scenario/session.h"

namespace owl {

// `owlhost actions --markdown`: every registered action by family (the part of its name before the
// first ": ", as the host's action list groups them), with its ID, name, kind, state on a first run
// (whatever state directory `options` names) and the entry of the options menu that runs it.
std::vector<std::string> actionsReference(const sim::HostOptions& options);

// `owlhost menu --markdown [MENU-ID]`: the menu as the host shows it on a first run, one table row per
// entry with the action each runs.
std::vector<std::string> menuReference(const sim::HostOptions& options, const std::string& menuId);

}  // namespace owl
