// Pasting the host's clipboard at the edit cursor and at the mouse.
#include <algorithm>

#include "commands/edit_commands.h"
#include "commands/edit_targets.h"
#include "commands/track_clipboard.h"
#include "host.h"
#include "project/clipboard.h"

namespace sim {

namespace {

constexpr int kPaste = 42398;
constexpr int kPasteAtMouse = 41221;

// As with the host's default editing preferences, the edit cursor moves to the end of what was pasted.
void pasteAt(Host& host, Project& project, double position, int trackIndex) {
    const std::vector<Item*> pasted = paste(project, host.desktop.clipboard, position, trackIndex);
    if (pasted.empty()) return;
    double end = position;
    for (const Item* item : pasted) end = std::max(end, item->end());
    project.cursor = end;
    project.changed();
}

// Onto the first selected track, or the first track when none is selected. Tracks on the clipboard
// are pasted as new tracks after the last selected one.
void pasteAtCursor(Host& host, Project& project) {
    if (!pasteTracks(project, host.desktop.clipboard, host.media).empty()) return;
    const auto& selected = project.index().selectedTracks;
    pasteAt(host, project, project.cursor, selected.empty() ? 0 : selected.front()->indexCache);
}

void pasteAtMouse(Host& host, Project& project) {
    const ArrangePoint point = underMouse(host, project, true);
    if (!point.track) return;
    project.index();
    pasteAt(host, project, std::max(0.0, point.time), point.track->indexCache);
}

}  // namespace

void definePasteCommands(HostCommands& commands) {
    commands.define(kPaste, &pasteAtCursor);
    commands.define(kPasteAtMouse, &pasteAtMouse);
}

}  // namespace sim
