#include "commands/navigation/project_actions.h"
#include "core/config_var.h"
#include "core/option_state.h"
#include "host/timer.h"

namespace {

constexpr double kHalfSpeed = 0.5;
constexpr double kUnreadRate = -1000.0;

// One run, from the command to the first tick that finds its project's transport stopped.
struct HalfSpeedRun {
    bool idle = true;   // no run under way
    double rate = 0.0;  // the play rate to restore
    ReaProject* project = nullptr;
};

HalfSpeedRun g_run;

bool isOpen(ReaProject* project) {
    for (int i = 0;; ++i) {
        ReaProject* open = EnumProjects(i, nullptr, 0);
        if (!open) return false;
        if (open == project) return true;
    }
}

void endRun() {
    g_run.idle = true;
    const ActionData* own = FindAction("_OB_HalfSpeedPlayback");
    ob::host::stopTimer(own ? own->function : &ZAV_HalfSpeedPlayback);
}

}  // namespace

void ZAV_HalfSpeedPlayback() {
    Undo_BeginBlock();
    if (g_run.idle) {
        // The run belongs to the project it started in, whichever tab is current when it ends.
        g_run.project = EnumProjects(-1, nullptr, 0);
        g_run.rate = SNM_GetDoubleConfigVar("playrate", kUnreadRate);
        ob::host::startTimer(&ZAV_HalfSpeedPlayback);
        g_run.idle = false;
        SNM_SetDoubleConfigVar("playrate", kHalfSpeed);
        CSurf_OnStop();
        CSurf_OnPlay();
    }
    if (!isOpen(g_run.project)) {
        // The project was closed meanwhile: there is no rate left to give back.
        endRun();
    } else if (GetPlayStateEx(g_run.project) == 0) {
        if (ConfigVar<double> rate("playrate", g_run.project); rate) *rate = g_run.rate;
        endRun();
    }
    Undo_EndBlock("", 0);
}
