// The edit cursor, time selection, loop points and the time map of a project.
#include <algorithm>
#include <cmath>

#include "api/provide.h"
#include "commands/edit_cursor.h"
#include "commands/time_selection.h"
#include "host.h"
#include "host/host_signatures.h"

namespace sim {

namespace {

double getCursorPosition() { return Host::current().currentProject().cursor; }

// With moveview the arrange view scrolls to the cursor when the cursor is out of it, centring it on
// a whole second as the view does for the mouse; `seekplay` moves the play cursor of a playing or
// paused transport along.
void setEditCurPos2(ReaProject* handle, double time, bool moveView, bool seekPlay) {
    if (!std::isfinite(time)) return;
    Host& host = Host::current();
    Project& project = host.project(handle);
    moveEditCursor(project, time, seekPlay);
    host.editCursorMoves.push_back({project.cursor, moveView, seekPlay});
    if (moveView) {
        const ArrangeArea& area = host.desktop.arrange;
        ArrangeView& view = project.view.arrange;
        const int x = xOfTime(area, view, project.cursor);
        if (x < area.left || x >= area.left + area.width) {
            view.scroll = std::max(0.0, std::floor(project.cursor - area.width / view.zoom / 2));
        }
    }
}

void setEditCurPos(double time, bool moveView, bool seekPlay) {
    setEditCurPos2(nullptr, time, moveView, seekPlay);
}

void getSetLoopTimeRange2(ReaProject* proj, bool set, bool loop, double* start, double* end, bool) {
    Project& project = Host::current().project(proj);
    const TimeRange& range = loop ? project.loop : project.timeSelection;
    if (!set) {
        if (start) *start = range.start;
        if (end) *end = range.end;
        return;
    }
    if (!start || !end || !std::isfinite(*start) || !std::isfinite(*end)) return;
    if (loop) {
        setLoopPoints(project, {*start, *end});
    } else {
        setTimeSelection(Host::current(), project, {*start, *end});
    }
}

void getSetLoopTimeRange(bool set, bool loop, double* start, double* end, bool allowAutoSeek) {
    getSetLoopTimeRange2(nullptr, set, loop, start, end, allowAutoSeek);
}

double timeMapTimeToQN(double time) { return time * Host::current().currentProject().tempo / 60.0; }

}  // namespace

void provideCursorsApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<GetCursorPosition, &getCursorPosition>();
    table.provide<SetEditCurPos, &setEditCurPos>();
    table.provide<SetEditCurPos2, &setEditCurPos2>();
    table.provide<GetSet_LoopTimeRange2, &getSetLoopTimeRange2>();
    table.provide<GetSet_LoopTimeRange, &getSetLoopTimeRange>();
    table.provide<TimeMap_timeToQN, &timeMapTimeToQN>();
}

}  // namespace sim
