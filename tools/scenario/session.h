// A running headless host as a scenario or a command of owlhost sees it; `restart` replaces the
// host by a new one on the same state directory.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host.h"
#include "scenario/record.h"

namespace owl {

class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Session {
public:
    Session(sim::HostOptions options, std::ostream& out);

    sim::Host& host() { return *m_host; }
    std::ostream& out() { return m_out; }

    // What `print` writes: a record as its key=value line, or as a JSON object when `json` is set.
    bool json = false;
    void print(const Record& record) { m_out << (json ? record.json() : record.str()) << "\n"; }
    // A line of its own form (a menu entry); JSON gives it as {"line": ...}.
    void printLine(const std::string& line) {
        m_out << (json ? "{\"line\":" + Record::jsonText(line) + "}" : line) << "\n";
    }
    // A whole text (a state chunk) as it is; JSON gives it as {KEY: ...}.
    void printText(const char* key, const std::string& text) {
        if (json) {
            m_out << "{" << Record::jsonText(key) << ":" << Record::jsonText(text) << "}\n";
        } else {
            m_out << text;
        }
    }
    void restart();

    // The command number of an extension action, by its ID with or without the leading "_".
    int commandOf(const std::string& id);

    // Commands logged since the last `print commands`.
    size_t commandsPrinted = 0;

    // A file named in a scenario: a relative path is taken from the scenario's own folder. An empty
    // name stays empty rather than naming that folder.
    std::filesystem::path resolve(const std::string& file) const {
        const std::filesystem::path path(file);
        return path.empty() || path.is_absolute() || scenarioDir.empty() ? path : scenarioDir / path;
    }
    std::filesystem::path scenarioDir;

private:
    sim::HostOptions m_options;
    std::ostream& m_out;
    std::unique_ptr<sim::Host> m_host;
};

// "command", "toggle" or "timer" for every registered action, found by running each toggle once
// in a scratch host: a timer toggle starts or stops a timer instead of running its function.
std::vector<std::string> actionKinds(const sim::HostOptions& options);

// `owlhost actions`: one TAB-separated line per registered action, in registration order: command
// number, ID, name as the host shows it, kind, state.
std::vector<std::string> actionLines(const sim::HostOptions& options);

}  // namespace owl
