#include "commands/track_view_commands.h"

#include "commands/host_commands.h"
#include "host.h"
#include "project/arrange_view.h"
#include "project/last_touched.h"

namespace sim {

namespace {

// 40914 Track: Set first selected track as last touched track. Without a selected track nothing
// changes.
void firstSelectedTouched(Host&, Project& project) {
    const auto& selected = project.index().selectedTracks;
    if (!selected.empty()) touchTrack(project, *selected.front());
}

// 40287 Track: Go to next track (leaving other tracks selected): the next track shown in the track
// list after the last touched one (the first when none was touched) is selected, becomes the last
// touched track and is scrolled into view. After the last track nothing changes.
void goToNextTrack(Host& host, Project& project) {
    const Track* from = lastTouchedTrack(project);
    size_t next = 0;
    if (from && !from->master) next = static_cast<size_t>(project.trackNumber(*from)) + 1;
    while (next < project.tracks.size() && !shownInTrackList(*project.tracks[next])) ++next;
    if (next >= project.tracks.size()) return;
    Track& target = *project.tracks[next];
    touchTrack(project, target);
    if (!target.selected) {
        target.selected = true;
        project.selectionChanged();
    }
    ArrangeView& view = project.view.arrange;
    reveal(project, host.desktop.arrange, view, view.scroll, target);
}

}  // namespace

void defineTrackViewCommands(HostCommands& commands) {
    commands.define(40914, &firstSelectedTouched);
    commands.define(40287, &goToNextTrack);
}

}  // namespace sim
