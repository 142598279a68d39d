#include "scenario/scenario.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "scenario/shown.h"

namespace owl {

Args splitLine(const std::string& line) {
    Args words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                word += line[i++];
            }
            if (i >= line.size()) throw ScenarioError("unclosed quote");
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

double toNumber(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) {
        throw ScenarioError("not a number: " + shown(text));
    }
    return value;
}

int toInt(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        throw ScenarioError("not a whole number: " + shown(text));
    }
    return static_cast<int>(value);
}

void expectArgs(const Args& args, size_t least, size_t most, const char* usage) {
    if (args.size() < least || args.size() > most) throw ScenarioError(std::string("usage: ") + usage);
}

double holdable(double value, const std::string& what) {
    if (!std::isfinite(value)) throw ScenarioError(what + " is beyond what a project can hold");
    return value;
}

namespace {
const LineTable& lineTable() {
    static const LineTable table = [] {
        LineTable lines;
        addCoreLines(lines);
        addPrintLines(lines);
        addProjectLines(lines);
        addMouseLines(lines);
        addFileLines(lines);
        addHostTimeLines(lines);
        addTabLines(lines);
        addViewLines(lines);
        addFxLines(lines);
        addMarkerLines(lines);
        addMediaLines(lines);
        addTimecodeLines(lines);
        addRenderLines(lines);
        addGuiLines(lines);
        return lines;
    }();
    return table;
}
}  // namespace

void runScenario(Session& session, std::istream& in, const std::string& file) {
    if (file != "-") session.scenarioDir = std::filesystem::path(file).parent_path();
    const std::string where = shown(file, kShownPath) + ":";
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            Args words = splitLine(line);
            if (words.empty()) continue;
            auto handler = lineTable().find(words[0]);
            if (handler == lineTable().end()) throw ScenarioError("unknown command: " + shown(words[0]));
            words.erase(words.begin());
            handler->second(session, words);
            auto& failures = session.host().failures;
            if (!failures.empty()) {
                std::string text = failures.front();
                failures.clear();
                throw ScenarioError(shown(text, kShownMessage));
            }
        } catch (const ScenarioError& error) {
            throw ScenarioError(where + std::to_string(number) + ": " + error.what());
        } catch (const std::exception& error) {
            // Not ours: the headless host's or the library's text, which may quote input whole.
            throw ScenarioError(where + std::to_string(number) + ": " + shown(error.what(), kShownMessage));
        }
    }
}

}  // namespace owl
