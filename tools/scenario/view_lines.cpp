// Scenario lines for how the user sees and handles the project: `touch-track`.
#include "project/last_touched.h"
#include "scenario/scenario.h"

namespace owl {

namespace {

void touchTrack(Session& session, const Args& args) {
    expectArgs(args, 1, 1, "touch-track N");
    sim::Track& track = trackRef(session, args[0]);
    sim::touchTrack(session.host().currentProject(), track);
}

}  // namespace

void addViewLines(LineTable& table) {
    table["touch-track"] = &touchTrack;
}

}  // namespace owl
