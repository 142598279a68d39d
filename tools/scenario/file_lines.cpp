// Scenario lines for project files and undo: `load FILE`, `save FILE`, `undo`, and `print chunk`.
#include "projectfile/chunks.h"
#include "projectfile/fields.h"
#include "projectfile/project_file.h"
#include "rpp/reader.h"
#include "scenario/files.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

// "FILE:LINE: problem" from an error whose text starts with "line LINE: ". The problem may quote
// a token of the file whole, so it is shown cut.
std::string located(const std::string& file, std::size_t line, const std::string& what) {
    const std::string prefix = "line " + std::to_string(line) + ": ";
    const std::string problem = what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what;
    return shown(file, kShownPath) + ":" + std::to_string(line) + ": " + shown(problem, kShownMessage);
}

void load(Session& session, const Args& args) {
    expectArgs(args, 1, 1);
    const std::string file = session.resolve(args[0]).string();
    const std::string text = readFileText(file, "project file");
    sim::Project& project = session.host().currentProject();
    try {
        sim::projectfile::loadProjectText(project, text);
        session.host().media.applyTo(project);
    } catch (const sim::rpp::ParseError& error) {
        throw ScenarioError(located(file, error.line(), error.what()));
    } catch (const sim::projectfile::ConversionError& error) {
        throw ScenarioError(located(file, error.line(), error.what()));
    }
    project.file = file;
    session.host().tabs.markClean(project);
}

void save(Session& session, const Args& args) {
    expectArgs(args, 1, 1);
    const std::string file = session.resolve(args[0]).string();
    sim::Project& project = session.host().currentProject();
    const std::string text = sim::projectfile::projectText(project);
    writeFileText(file, text, "project file");
    project.file = file;
    session.host().tabs.markClean(project);
    session.host().tabs.countSave(project);
}

void undo(Session& session, const Args& args) {
    expectArgs(args, 0, 0);
    try {
        session.host().undoLast();
    } catch (const std::runtime_error& error) {
        throw ScenarioError(error.what());
    }
}

void printChunk(Session& session, const Args& args) {
    expectArgs(args, 2, 2);
    std::string chunk;
    if (args[0] == "track") {
        chunk = sim::projectfile::trackChunk(trackRef(session, args[1]));
    } else if (args[0] == "item") {
        chunk = sim::projectfile::itemChunk(itemRef(session, args[1]));
    } else {
        throw UsageError();
    }
    session.printText("chunk", chunk);
}

}  // namespace

void addFileLines(LineTable& table) {
    table["load"] = {&load, {"load FILE"}};
    table["save"] = {&save, {"save FILE"}};
    table["undo"] = {&undo, {"undo"}};
}

void addFilePrinters(PrintTable& table) {
    table["chunk"] = {&printChunk, {"print chunk track N", "print chunk item T:I"}};
}

}  // namespace owl
