// Scenario lines for what the user does around the host: where the mouse points, and copying the
// selected items to the host's clipboard.
#include <map>

#include "project/clipboard.h"
#include "project/project.h"
#include "project/track_panel.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

// Puts the mouse over the track's row at `time`, scrolling the arrange view there first if it is out
// of view, as a user would before pointing.
sim::ArrangePoint pointAt(Session& session, const sim::Track& track, double time) {
    sim::Host& host = session.host();
    sim::Project& project = host.currentProject();
    sim::ArrangeView& view = project.view.arrange;
    const sim::ArrangeArea& area = host.desktop.arrange;
    sim::reveal(project, area, view, time, track);
    sim::Mouse& mouse = host.desktop.mouse;
    mouse.x = sim::xOfTime(area, view, time);
    mouse.y = sim::rowTop(project, area, view, track) + sim::rowHeight(track) / 2;
    return sim::pointAt(project, area, view, mouse.x, mouse.y, true);
}

// Puts the mouse over a part of the track's control panel, beside its arrange row (scrolled into view).
void pointAtPanel(Session& session, const sim::Track& track, const std::string& partName) {
    const std::map<std::string, sim::PanelPart> parts = {{"name", sim::PanelPart::name},
                                                         {"mute", sim::PanelPart::mute},
                                                         {"volume", sim::PanelPart::volume},
                                                         {"pan", sim::PanelPart::pan}};
    const auto part = parts.find(partName);
    if (part == parts.end())
        throw ScenarioError("a control panel has name, mute, volume and pan, not " + shown(partName));
    sim::Host& host = session.host();
    sim::Project& project = host.currentProject();
    const sim::ArrangeArea& area = host.desktop.arrange;
    sim::reveal(project, area, project.view.arrange, project.view.arrange.scroll, track);
    host.desktop.mouse.x = sim::panelPartX(area, part->second);
    host.desktop.mouse.y =
        sim::rowTop(project, area, project.view.arrange, track) + sim::rowHeight(track) / 2;
}

void mouse(Session& session, const Args& args) {
    if (args.empty()) throw UsageError();
    if (args[0] == "none") {
        expectArgs(args, 1, 1);
        session.host().desktop.mouse = sim::Mouse{};
        return;
    }
    if (args[0] == "track") {
        expectArgs(args, 3, 3);
        const double time = toNumber(args[2]);
        if (time < 0) throw ScenarioError("the arrange view starts at 0");
        pointAt(session, trackRef(session, args[1]), time);
        return;
    }
    if (args[0] == "tcp") {
        expectArgs(args, 3, 3);
        pointAtPanel(session, trackRef(session, args[1]), args[2]);
        return;
    }
    expectArgs(args, 1, 2);
    sim::Item& item = itemRef(session, args[0]);
    const double time = args.size() == 2 ? toNumber(args[1]) : item.position + item.length / 2;
    if (time < item.position || time >= item.end())
        throw ScenarioError(shown(args[0]) + " does not span that time");
    if (pointAt(session, *item.track, time).item != &item) {
        throw ScenarioError("the point at that time is not over " + shown(args[0]));
    }
}

void copy(Session& session, const Args& args) {
    expectArgs(args, 0, 0);
    sim::Host& host = session.host();
    if (!sim::copySelectedItems(host.currentProject(), host.desktop.clipboard)) {
        throw ScenarioError("no item is selected to copy");
    }
}

}  // namespace

void addMouseLines(LineTable& table) {
    table["mouse"] = {
        &mouse, {"mouse T:I [TIME]", "mouse track N TIME", "mouse tcp N name|mute|volume|pan", "mouse none"}};
    table["copy"] = {&copy, {"copy"}};
}

}  // namespace owl
