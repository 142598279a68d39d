// Scenario lines for the project's markers and regions: `marker TIME [NAME]`, `region START END [NAME]`,
// `print markers`.
#include "scenario/record.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

double time(const std::string& word) {
    const double value = toNumber(word);
    if (value < 0) throw ScenarioError("a marker lies at 0 or later, not " + shown(word));
    return value;
}

void add(Session& session, sim::Marker marker) {
    sim::Project& project = session.host().currentProject();
    marker.guid = project.guids.next();
    sim::addMarker(project.markers, std::move(marker));
    project.changed();
}

void marker(Session& session, const Args& args) {
    expectArgs(args, 1, 2, "marker TIME [NAME]");
    sim::Marker marker;
    marker.position = time(args[0]);
    if (args.size() > 1) marker.name = args[1];
    add(session, std::move(marker));
}

void region(Session& session, const Args& args) {
    expectArgs(args, 2, 3, "region START END [NAME]");
    sim::Marker region;
    region.region = true;
    region.position = time(args[0]);
    region.end = time(args[1]);
    if (region.end < region.position) throw ScenarioError("a region ends at or after its start");
    if (args.size() > 2) region.name = args[2];
    add(session, std::move(region));
}

// One line per marker or region in position order, numbered as the user sees them; a region shows its
// end too.
void printMarkers(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "print markers");
    for (const sim::Marker& marker : session.host().currentProject().markers) {
        Record record;
        record.integer("index", marker.number).number("position", marker.position).text("name", marker.name);
        record.integer("region", marker.region);
        if (marker.region) record.number("end", marker.end);
        session.print(record);
    }
}

}  // namespace

void addMarkerPrinters(PrintTable& table) {
    table["markers"] = &printMarkers;
}

void addMarkerLines(LineTable& table) {
    table["marker"] = &marker;
    table["region"] = &region;
}

}  // namespace owl
