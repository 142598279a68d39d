// 41383 / 41384 "Edit: Copy / Cut items/tracks/envelope points (depending on focus) within time
// selection, if any (smart copy / cut)": what the razor areas hold when any track has one, else what
// the cursor context names.
#include "commands/edit_commands.h"
#include "commands/edit_targets.h"
#include "commands/host_commands.h"
#include "commands/range_contents.h"
#include "host.h"
#include "project/clipboard.h"

namespace sim {

namespace {

constexpr int kSmartCopy = 41383;
constexpr int kSmartCut = 41384;

// Items: the selected ones, only their parts within the time selection when there is one.
void smartCopy(Host& host, Project& project) {
    Clipboard& clipboard = host.desktop.clipboard;
    if (copyRazorContents(project, clipboard)) return;
    if (host.focus.cursorContext != CursorContext::items) return;
    if (hasTimeSelection(project))
        copySelectedWithin(project, clipboard, project.timeSelection);
    else
        copySelectedItems(project, clipboard);
}

void smartCut(Host& host, Project& project) {
    Clipboard& clipboard = host.desktop.clipboard;
    if (cutRazorContents(project, clipboard)) return;
    if (host.focus.cursorContext != CursorContext::items) return;
    if (hasTimeSelection(project))
        cutSelectedWithin(project, clipboard, project.timeSelection);
    else
        cutSelectedItems(project, clipboard);
}

}  // namespace

void defineSmartCopyCommands(HostCommands& commands) {
    commands.define(kSmartCopy, &smartCopy);
    commands.define(kSmartCut, &smartCut);
}

}  // namespace sim
