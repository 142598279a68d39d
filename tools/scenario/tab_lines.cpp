// Scenario lines for project tabs: `project-tab add|select|dirty` and `print projects`.
#include "host_tabs.h"
#include "scenario/record.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

bool flag(const std::string& text) {
    if (text == "0" || text == "1") return text == "1";
    throw ScenarioError("0 or 1, not " + shown(text));
}

void add(Session& session, const Args& args) {
    sim::Host& host = session.host();
    std::string file;
    bool dirty = false;
    for (const std::string& word : args) {
        const size_t equals = word.find('=');
        const std::string key = word.substr(0, equals);
        if (equals == std::string::npos || (key != "file" && key != "dirty")) {
            throw UsageError();
        }
        const std::string value = word.substr(equals + 1);
        if (key == "file")
            file = session.resolve(value).string();
        else
            dirty = flag(value);
    }
    sim::Project& project = sim::addProjectTab(host);
    project.file = file;
    if (dirty) host.tabs.markDirty(project);
}

void projectTab(Session& session, const Args& args) {
    if (args.empty()) throw UsageError();
    sim::Host& host = session.host();
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "add") {
        add(session, rest);
    } else if (args[0] == "select") {
        expectArgs(rest, 1, 1);
        const int tab = toInt(rest[0]);
        if (tab < 1 || static_cast<size_t>(tab) > host.projects.size()) {
            throw ScenarioError("no project tab " + shown(rest[0]) + " of " +
                                std::to_string(host.projects.size()));
        }
        sim::selectProjectTab(host, static_cast<size_t>(tab - 1));
    } else if (args[0] == "dirty") {
        expectArgs(rest, 1, 1);
        if (flag(rest[0]))
            host.tabs.markDirty(host.currentProject());
        else
            host.tabs.markClean(host.currentProject());
    } else {
        throw UsageError();
    }
}

void printProjects(Session& session, const Args& args) {
    expectArgs(args, 0, 0);
    sim::Host& host = session.host();
    for (size_t i = 0; i < host.projects.size(); ++i) {
        const sim::Project& project = *host.projects[i];
        session.print(Record(std::to_string(i + 1))
                          .text("file", project.file)
                          .integer("current", static_cast<int>(i) == host.currentProjectIndex)
                          .integer("dirty", host.tabs.dirty(project))
                          .integer("saves", host.tabs.saves(project))
                          .integer("tracks", static_cast<long long>(project.tracks.size())));
    }
}

}  // namespace

void addTabLines(LineTable& table) {
    table["project-tab"] = {
        &projectTab,
        {"project-tab add [file=FILE] [dirty=0|1]", "project-tab select N", "project-tab dirty 0|1"}};
}

void addTabPrinters(PrintTable& table) {
    table["projects"] = {&printProjects, {"print projects"}};
}

}  // namespace owl
