// 41383 / 41384 "Edit: Copy / Cut items/tracks/envelope points (depending on focus) within time
// selection, if any (smart copy / cut)": what the razor areas hold when any track has one, else what
// the cursor context names.
#include "commands/edit_commands.h"
#include "commands/edit_targets.h"
#include "commands/host_commands.h"
#include "commands/point_clipboard.h"
#include "commands/range_contents.h"
#include "commands/track_clipboard.h"
#include "host.h"
#include "project/clipboard.h"

namespace sim {

namespace {

constexpr int kSmartCopy = 41383;
constexpr int kSmartCut = 41384;

// What a smart copy or cut does with each kind of thing.
struct ClipboardEdit {
    bool (*razor)(Project&, Clipboard&);
    bool (*tracks)(Project&, Clipboard&);
    bool (*points)(Project&, Clipboard&, const TimeRange*);
    bool (*itemsWithin)(Project&, Clipboard&, const TimeRange&);
    bool (*items)(Project&, Clipboard&);
};

constexpr ClipboardEdit kCopy{&copyRazorContents, &copySelectedTracks, &copyEnvelopePoints,
                              &copySelectedWithin, &copySelectedItems};
constexpr ClipboardEdit kCut{&cutRazorContents, &cutSelectedTracks, &cutEnvelopePoints, &cutSelectedWithin,
                             &cutSelectedItems};

// Items: the selected ones, only their parts within the time selection when there is one. Track
// panels: the selected tracks, whole. Envelopes: the selected envelope's points within the time
// selection, or its selected points.
void smartEdit(Host& host, Project& project, const ClipboardEdit& edit) {
    Clipboard& clipboard = host.desktop.clipboard;
    if (edit.razor(project, clipboard)) return;
    const TimeRange* range = hasTimeSelection(project) ? &project.timeSelection : nullptr;
    switch (host.focus.cursorContext) {
        case CursorContext::trackPanels:
            edit.tracks(project, clipboard);
            break;
        case CursorContext::envelopes:
            edit.points(project, clipboard, range);
            break;
        default:
            if (range)
                edit.itemsWithin(project, clipboard, *range);
            else
                edit.items(project, clipboard);
    }
}

void smartCopy(Host& host, Project& project) {
    smartEdit(host, project, kCopy);
}
void smartCut(Host& host, Project& project) {
    smartEdit(host, project, kCut);
}

}  // namespace

void defineSmartCopyCommands(HostCommands& commands) {
    commands.define(kSmartCopy, &smartCopy);
    commands.define(kSmartCut, &smartCut);
}

}  // namespace sim
