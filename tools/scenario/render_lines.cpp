// Scenario lines for the project's render settings, render metadata and master track:
// `render KEY VALUE`, `metadata ID VALUE`, `print render`, `print metadata`, `print master`.
#include "project/project_info.h"
#include "scenario/record.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

bool isNumberKey(const std::string& key) {
    for (const std::string& number : sim::projectInfoNumberKeys()) {
        if (key == number) return true;
    }
    return false;
}

void render(Session& session, const Args& args) {
    expectArgs(args, 2, 2, "render KEY VALUE");
    sim::Project& project = session.host().currentProject();
    const std::string& key = args[0];
    const bool set = isNumberKey(key) ? sim::setProjectInfoValue(project, key, toNumber(args[1]))
                                      : sim::setProjectInfoText(project, key, args[1]);
    if (!set) throw ScenarioError("cannot set " + shown(key) + " to " + shown(args[1]));
}

// An empty value removes the entry, as writing it through RENDER_METADATA does.
void metadata(Session& session, const Args& args) {
    expectArgs(args, 2, 2, "metadata ID VALUE");
    if (!sim::setProjectMetadata(session.host().currentProject(), args[0] + "|" + args[1]))
        throw ScenarioError("no metadata identifier " + shown(args[0]));
}

void printRender(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "print render");
    const sim::Project& project = session.host().currentProject();
    for (const std::string& key : sim::projectInfoNumberKeys())
        session.print(Record().text("key", key).number("value", *sim::projectInfoValue(project, key)));
    for (const std::string& key : sim::projectInfoTextKeys())
        session.print(Record().text("key", key).text("text", *sim::projectInfoText(project, key)));
}

void printMetadata(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "print metadata");
    for (const auto& [id, value] : session.host().currentProject().render.metadata)
        session.print(Record().text("id", id).text("value", value));
}

void printMaster(Session& session, const Args& args) {
    expectArgs(args, 0, 0, "print master");
    const sim::Track& master = *session.host().currentProject().master;
    session.print(Record()
                      .integer("nchan", master.channels)
                      .number("volume", master.volume)
                      .integer("fx", static_cast<long long>(master.fx.fx.size())));
}

}  // namespace

void addRenderLines(LineTable& table) {
    table["render"] = &render;
    table["metadata"] = &metadata;
}

void addRenderPrinters(PrintTable& table) {
    table["render"] = &printRender;
    table["metadata"] = &printMetadata;
}

void addMasterPrinters(PrintTable& table) {
    table["master"] = &printMaster;
}

}  // namespace owl
