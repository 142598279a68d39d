// Scenario lines for how the user sees and handles the project: `view`, `touch-track`, and the
// transients the host finds in a take's source.
#include "project/last_touched.h"
#include "project/view_moves.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

void touchTrack(Session& session, const Args& args) {
    expectArgs(args, 1, 1);
    sim::Track& track = trackRef(session, args[0]);
    sim::touchTrack(session.host().currentProject(), track);
}

// The transients are the source file's: every take playing the file has them.
void transients(Session& session, const Args& args) {
    if (args.empty()) throw UsageError();
    const sim::Take& take = takeRef(session, args[0]);
    if (!take.source || take.source->file.empty() || take.source->isMidi()) {
        throw ScenarioError("the active take of " + shown(args[0]) + " plays no audio file");
    }
    std::vector<double> times;
    for (size_t i = 1; i < args.size(); ++i) {
        const double time = toNumber(args[i]);
        if (time < 0)
            throw ScenarioError("a transient lies in the source, at 0 or later, not " + shown(args[i]));
        times.push_back(time);
    }
    session.host().media.setTransients(take.source->file, std::move(times));
}

void view(Session& session, const Args& args) {
    sim::ArrangeView& view = session.host().currentProject().view.arrange;
    sim::ArrangeView wanted = view;
    for (const std::string& word : args) {
        const size_t equals = word.find('=');
        const std::string key = word.substr(0, equals);
        if (equals == std::string::npos || (key != "zoom" && key != "scroll")) {
            throw UsageError();
        }
        const double value = toNumber(word.substr(equals + 1));
        if (key == "zoom") {
            if (value < sim::kMinZoom || value > sim::kMaxZoom) {
                throw ScenarioError("a zoom is 0.01 to 100000 pixels per second, not " + shown(word));
            }
            wanted.zoom = value;
        } else {
            if (value < 0) throw ScenarioError("the view starts at 0 or later, not " + shown(word));
            wanted.scroll = value;
        }
    }
    view = wanted;
}

}  // namespace

void addViewLines(LineTable& table) {
    table["view"] = {&view, {"view [zoom=PX] [scroll=S]"}};
    table["touch-track"] = {&touchTrack, {"touch-track N"}};
    table["transients"] = {&transients, {"transients T:I TIME..."}};
}

}  // namespace owl
