#include "sweep_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "projectfile/project_file.h"
#include "state/undo_snapshot.h"

namespace owltest {

namespace fs = std::filesystem;

namespace {

const std::string kTicks = "ticks";

constexpr const char* kWatchedVariables[] = {"HOME"};

class StepCheck {
public:
    StepCheck(sim::Host& host, const SweepAction& action, const SweepChecks& checks,
              const WatchedFolders& folders, StepResult& result)
        : m_host(host), m_action(action), m_checks(checks), m_folders(folders), m_result(result) {}

    // Runs one step and checks what it did to the project against the state before it, whose text
    // is the result's.
    void operator()(const std::string& step, const std::function<void()>& run) {
        const std::string before = std::move(m_result.text);
        const std::size_t points = m_host.undo.points().size();
        m_host.failures.clear();
        try {
            run();
        } catch (const std::exception& error) {
            fault(step, std::string("threw into the host: ") + error.what());
            m_result.text = projectState(m_host);
            return;
        }
        for (const std::string& failure : m_host.failures) {
            // Without the host's undo functions no block can be balanced: that is the host's lack.
            if (m_checks.undo || failure.find("undo block") == std::string::npos) fault(step, failure);
        }
        std::string after = projectState(m_host);
        const bool changed = after != before;
        m_result.changed = m_result.changed || changed;
        if (changed && m_checks.reload) checkReload(step, sim::snapshotProjectText(after));
        // Timer ticks run every timer that is on: the link modes mirror selections, areas and cursors
        // as the user's own clicks would, and none of them records an undo point.
        const bool undoable = m_checks.undo && !noUndoReason(m_action.id) && step != kTicks;
        if (undoable && checkUndo(step, before, after, points)) after = before;
        for (const std::string& file : m_folders.takeWritten()) fault(step, "wrote " + file);
        m_result.text = std::move(after);
    }

private:
    void fault(const std::string& step, const std::string& what) {
        m_result.faults.push_back(m_action.id + " (" + step + "): " + what);
    }

    // True when it undid the step and the project is as before it.
    bool checkUndo(const std::string& step, const std::string& before, const std::string& after,
                   std::size_t points) {
        const std::size_t added = m_host.undo.points().size() - points;
        if (added == 0) {
            if (after != before)
                fault(step, "changed the project outside an undo block: " + firstDifference(before, after));
            return after == before;
        }
        if (added > 1) fault(step, "recorded " + std::to_string(added) + " undo points");
        const sim::UndoPoint& point = m_host.undo.points().back();
        if (point.before != before) {
            fault(step,
                  "changed the project before its undo block: " + firstDifference(before, point.before));
        }
        if (m_host.undo.settled() != after) {
            fault(step, "changed the project after its undo block: " +
                            firstDifference(m_host.undo.settled(), after));
        }
        const std::string text = point.text;
        try {
            m_host.undoLast();
        } catch (const std::exception& error) {
            fault(step, std::string("undo failed: ") + error.what());
            return false;
        }
        const std::string undone = projectState(m_host);
        if (undone == before) return true;
        fault(step, "undoing \"" + text + "\" (flags " + std::to_string(point.flags) +
                        ") does not give back the project: " + firstDifference(before, undone));
        return false;
    }

    void checkReload(const std::string& step, const std::string& saved) {
        sim::Project reloaded;
        try {
            sim::projectfile::loadProjectText(reloaded, saved);
        } catch (const std::exception& error) {
            fault(step, std::string("the saved project does not load: ") + error.what());
            return;
        }
        m_host.media.applyTo(reloaded);
        const std::string again = sim::projectfile::projectText(reloaded);
        if (again != saved)
            fault(step, "saving again after a load differs: " + firstDifference(saved, again));
    }

    sim::Host& m_host;
    const SweepAction& m_action;
    const SweepChecks& m_checks;
    const WatchedFolders& m_folders;
    StepResult& m_result;
};

}  // namespace

WatchedFolders::WatchedFolders(const fs::path& root) {
    for (const char* name : {"cwd", "home"}) {
        m_folders.push_back(root / name);
        fs::create_directories(m_folders.back());
    }
    m_previousDir = fs::current_path();
    fs::current_path(m_folders[0]);
    for (std::size_t i = 0; i < std::size(kWatchedVariables); ++i) {
        const char* name = kWatchedVariables[i];
        const char* value = std::getenv(name);
        m_previousEnv.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        ::setenv(name, m_folders[i + 1].c_str(), 1);
    }
}

WatchedFolders::~WatchedFolders() {
    std::error_code error;
    fs::current_path(m_previousDir, error);
    for (const auto& [name, value] : m_previousEnv) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
}

std::vector<std::string> WatchedFolders::takeWritten() const {
    std::vector<std::string> files;
    for (const fs::path& folder : m_folders) {
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().string());
    }
    for (const std::string& file : files) fs::remove_all(file);
    return files;
}

std::string projectState(sim::Host& host) {
    return sim::undoSnapshot(host.currentProject(), sim::projectfile::projectText(host.currentProject()));
}

sim::HostOptions sweepOptions(const fs::path& root) {
    sim::HostOptions options;
    options.plugin = OB_PLUGIN_FILE;
    options.stateDir = root / "state";
    fs::create_directories(options.stateDir);
    return options;
}

StepResult sweepAction(sim::Host& host, const SweepAction& action, std::string text,
                       const SweepChecks& checks, const std::function<void()>& touch,
                       const WatchedFolders& folders) {
    StepResult result;
    result.text = std::move(text);
    StepCheck step(host, action, checks, folders, result);
    auto run = [&] { host.runAction(action.command); };
    if (action.kind == "command") {
        step("run", run);
    } else {
        step("on", run);
        if (action.kind == "timer") {
            touch();
            result.text = projectState(host);
            step(kTicks, [&] { host.tick(3); });
        }
        step("off", run);
    }
    return result;
}

std::string firstDifference(std::string a, std::string b) {
    // The razor texts after the project text, one a line.
    std::replace(a.begin(), a.end(), '\0', '\n');
    std::replace(b.begin(), b.end(), '\0', '\n');
    std::istringstream left(a), right(b);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, x));
        const bool moreRight = static_cast<bool>(std::getline(right, y));
        if (!moreLeft && !moreRight) return "the same lines";
        if (!moreLeft) x = "(end)";
        if (!moreRight) y = "(end)";
        if (x != y || moreLeft != moreRight) return "line " + std::to_string(line) + ": " + x + " | " + y;
    }
}

}  // namespace owltest
