// Runs one action the way a sweep does and collects every rule it broke, each as one line.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host.h"
#include "sweep_actions.h"

namespace owltest {

// The working directory and HOME on empty folders of their own while it lives; what appears in
// them was written where nothing may be. (The temporary folder is the headless host's own: it copies
// the library file there to load a fresh instance.)
class WatchedFolders {
public:
    explicit WatchedFolders(const std::filesystem::path& root);
    ~WatchedFolders();
    WatchedFolders(const WatchedFolders&) = delete;
    WatchedFolders& operator=(const WatchedFolders&) = delete;

    // The files and folders that appeared since the last call, as paths; empty when none did. They
    // are removed, so that each is reported once, by the step that wrote it.
    std::vector<std::string> takeWritten() const;

private:
    std::vector<std::filesystem::path> m_folders;
    std::filesystem::path m_previousDir;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_previousEnv;
};

// A host with the extension from the build and its state directory in `root`, beside the watched
// folders.
sim::HostOptions sweepOptions(const std::filesystem::path& root);

struct SweepChecks {
    // Changes fall in exactly one undo block, which undoing gives back. Off for a host without its
    // undo functions, where blocks are not balanced either.
    bool undo = true;
    bool reload = true;  // the changed project saves, loads and saves again to the same text
};

struct StepResult {
    bool changed = false;
    std::vector<std::string> faults;
    std::string text;  // the project's state at the end
};

// Runs the action on `host`'s current project, whose state is `text`: a command once; a toggle on,
// then off; a timer toggle on, then ticked after `touch` changed the project, then off. Each step is
// checked.
StepResult sweepAction(sim::Host& host, const SweepAction& action, std::string text,
                       const SweepChecks& checks, const std::function<void()>& touch,
                       const WatchedFolders& folders);

// What a sweep compares: the project as an undo point keeps it, its text and the razor texts.
std::string projectState(sim::Host& host);

// The first line where two states differ, as "line N: A | B".
std::string firstDifference(std::string a, std::string b);

}  // namespace owltest
