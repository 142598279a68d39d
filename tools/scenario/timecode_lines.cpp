// Scenario lines for the project's timecode: `frame-rate FPS`, `start-offset SECONDS`.
#include <cmath>

#include "project/project.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

void frameRate(Session& session, const Args& args) {
    expectArgs(args, 1, 1, "frame-rate FPS (24, 25, 30, 23.976, 29.97nd, 29.97df, 59.94df, ...)");
    sim::FrameRate rate;
    if (!sim::parseFrameRate(args[0], rate)) throw ScenarioError("no frame rate " + shown(args[0]));
    sim::Project& project = session.host().currentProject();
    if (rate == project.settings.frameRate) return;
    project.settings.frameRate = rate;
    project.changed();
}

// The project start offset ("Project settings > Project start time"), the configuration variable
// projtimeoffs.
void startOffset(Session& session, const Args& args) {
    expectArgs(args, 1, 1, "start-offset SECONDS");
    const double offset = toNumber(args[0]);
    sim::Project& project = session.host().currentProject();
    if (offset == project.settings.projtimeoffs) return;
    project.settings.projtimeoffs = offset;
    project.changed();
}

}  // namespace

void addTimecodeLines(LineTable& table) {
    table["frame-rate"] = &frameRate;
    table["start-offset"] = &startOffset;
}

}  // namespace owl
