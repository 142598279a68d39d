// 40699 "Edit: Cut items": the contents of the razor areas when there are any, else the selected items.
#include "commands/edit_commands.h"
#include "commands/host_commands.h"
#include "commands/range_contents.h"
#include "host.h"
#include "project/clipboard.h"

namespace sim {

namespace {

constexpr int kCutItems = 40699;

void cutItems(Host& host, Project& project) {
    if (cutRazorContents(project, host.desktop.clipboard)) return;
    cutSelectedItems(project, host.desktop.clipboard);
}

}  // namespace

void defineCutCommands(HostCommands& commands) {
    commands.define(kCutItems, &cutItems);
}

}  // namespace sim
