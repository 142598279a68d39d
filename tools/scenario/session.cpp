#include "scenario/session.h"

#include <filesystem>

#include "scenario/shown.h"
#include "scenario/temporary_dir.h"

namespace owl {

namespace {

// A host whose extension refused to start has nothing to run: say so rather than run on it.
std::unique_ptr<sim::Host> startedHost(const sim::HostOptions& options) {
    auto host = std::make_unique<sim::Host>(options);
    if (host->startResult() == 0) {
        throw ScenarioError("the extension refused to start on host version " +
                            std::to_string(options.version) + " (the host's own is " +
                            std::to_string(REAPER_PLUGIN_VERSION) + ")");
    }
    return host;
}

}  // namespace

Session::Session(sim::HostOptions options, std::ostream& out)
    : m_options(std::move(options)), m_out(out), m_host(startedHost(m_options)) {}

void Session::restart() {
    m_host.reset();
    m_host = startedHost(m_options);
    commandsPrinted = 0;
}

int Session::commandOf(const std::string& id) {
    const std::string named = id.rfind('_', 0) == 0 ? id : "_" + id;
    const int command = m_host->registrations.lookup(named);
    if (!command) throw ScenarioError("no action with the ID " + shown(id));
    return command;
}

std::vector<std::string> actionKinds(const sim::HostOptions& options) {
    namespace fs = std::filesystem;
    const TemporaryDirectory probe("owlhost-probe");
    sim::HostOptions scratch = options;
    scratch.stateDir = probe.path();
    if (fs::exists(options.stateDir / "reaper-extstate.ini")) {
        fs::copy_file(options.stateDir / "reaper-extstate.ini", scratch.stateDir / "reaper-extstate.ini");
    }
    std::vector<std::string> kinds;
    const auto started = startedHost(scratch);
    sim::Host& host = *started;
    for (const sim::RegisteredAction& action : host.registrations.actions()) {
        if (host.toggleState(action.command) == -1) {
            kinds.emplace_back("command");
            continue;
        }
        // A timer toggle switches its timer and switches it back when run again; a toggle that opens
        // a window starts the window's timer and keeps it.
        const size_t timersBefore = host.registrations.timers().size();
        host.runAction(action.command);
        const bool started = host.registrations.timers().size() != timersBefore;
        host.runAction(action.command);
        const bool stopped = host.registrations.timers().size() == timersBefore;
        kinds.emplace_back(started && stopped ? "timer" : "toggle");
    }
    return kinds;
}

std::vector<std::string> actionLines(const sim::HostOptions& options) {
    const std::vector<std::string> kinds = actionKinds(options);
    const auto started = startedHost(options);
    sim::Host& host = *started;
    const auto& actions = host.registrations.actions();
    std::vector<std::string> lines;
    for (size_t i = 0; i < actions.size(); ++i) {
        lines.push_back(std::to_string(actions[i].command) + '\t' + actions[i].idString + '\t' +
                        actions[i].name + '\t' + (i < kinds.size() ? kinds[i] : "command") + '\t' +
                        std::to_string(host.toggleState(actions[i].command)));
    }
    return lines;
}

}  // namespace owl
