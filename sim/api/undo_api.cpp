#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "host_tabs.h"

namespace sim {

namespace {

// A block belongs to the project it was opened on, whichever tab is current when it ends: its point
// lands in that project's history and keeps that project as it was.
void beginBlock(Host& host, const Project& project) {
    undoLogOf(host, project).begin([&] { return host.snapshot(project); });
}

void endBlock(Host& host, Project& project, const char* function, const char* text, int flags) {
    UndoLog& log = undoLogOf(host, project);
    if (!log.end(text ? text : "", flags)) {
        host.failures.push_back(std::string(function) + " without an undo block open on project tab " +
                                std::to_string(tabOf(host, project) + 1));
        return;
    }
    if (log.depth() == 0) {
        project.changed();
        log.settle(host.snapshot(project));
    }
}

void undoBeginBlock() {
    Host& host = Host::current();
    beginBlock(host, host.currentProject());
}

void undoEndBlock(const char* text, int flags) {
    Host& host = Host::current();
    endBlock(host, host.currentProject(), "Undo_EndBlock", text, flags);
}

// A null project is the current one, as for the host's other project parameters.
void undoBeginBlock2(ReaProject* handle) {
    Host& host = Host::current();
    beginBlock(host, host.project(handle));
}

void undoEndBlock2(ReaProject* handle, const char* text, int flags) {
    Host& host = Host::current();
    endBlock(host, host.project(handle), "Undo_EndBlock2", text, flags);
}

// The change is already made: the point goes back to the state after the last point.
void undoOnStateChange(const char* text) {
    Host& host = Host::current();
    host.undo.stateChange(text ? text : "");
    host.currentProject().changed();
    host.undo.settle(host.snapshot());
}

void preventUIRefresh(int count) { Host::current().preventRefresh += count; }
void updateTimeline() { ++Host::current().timelineUpdates; }
void updateArrange() { ++Host::current().arrangeUpdates; }
void trackListAdjustWindows(bool) { ++Host::current().trackListAdjustments; }

}  // namespace

void provideUndoApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<Undo_BeginBlock, &undoBeginBlock>();
    table.provide<Undo_EndBlock, &undoEndBlock>();
    table.provide<Undo_BeginBlock2, &undoBeginBlock2>();
    table.provide<Undo_EndBlock2, &undoEndBlock2>();
    table.provide<Undo_OnStateChange, &undoOnStateChange>();
    table.provide<PreventUIRefresh, &preventUIRefresh>();
    table.provide<UpdateTimeline, &updateTimeline>();
    table.provide<UpdateArrange, &updateArrange>();
    table.provide<TrackList_AdjustWindows, &trackListAdjustWindows>();
}

}  // namespace sim
