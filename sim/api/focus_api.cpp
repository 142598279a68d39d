// Where the user works: the cursor context, and what lies under a point of the screen.
#include <algorithm>
#include <cstring>
#include <string>

#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/handle.h"
#include "project/project.h"
#include "project/track_panel.h"

namespace sim {

namespace {

// The headless host's context is always a valid one: both forms give the last one set.
int getCursorContext2(bool) {
    return Host::current().focus.cursorContext;
}

void setCursorContext(int mode, TrackEnvelope* envelope) {
    if (mode < CursorContext::trackPanels || mode > CursorContext::envelopes) return;
    Host& host = Host::current();
    host.focus.cursorContext = mode;
    if (mode != CursorContext::envelopes) return;
    Project& project = host.currentProject();
    Envelope* selected = fromHandle<Envelope>(envelope);
    if (selected && projectOf(selected) != &project) selected = nullptr;
    if (project.selectedEnvelope == selected) return;
    project.selectedEnvelope = selected;
    project.changed();
}

void writeInfo(const std::string& text, char* info, int size) {
    if (!info || size <= 0) return;
    const size_t count = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(info, text.data(), count);
    info[count] = '\0';
}

// Over the arrange view: "arrange" and the track of the row; over the track control panel: its part and
// the track of the row; anywhere else: nothing.
MediaTrack* getThingFromPoint(int x, int y, char* info, int size) {
    Host& host = Host::current();
    Project& project = host.currentProject();
    const ArrangeArea& area = host.desktop.arrange;
    const ArrangeView& view = project.view.arrange;
    if (area.contains(x, y)) {
        writeInfo("arrange", info, size);
        return handle<MediaTrack>(pointAt(project, area, view, x, y, true).track);
    }
    const PanelPart part = panelPartAt(area, x);
    Track* track = part == PanelPart::none ? nullptr : pointAt(project, area, view, area.left, y, true).track;
    writeInfo(track ? panelThing(part) : std::string(), info, size);
    return handle<MediaTrack>(track);
}

}  // namespace

void provideFocusApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<GetCursorContext2, &getCursorContext2>();
    table.provide<SetCursorContext, &setCursorContext>();
    table.provide<GetThingFromPoint, &getThingFromPoint>();
}

}  // namespace sim
