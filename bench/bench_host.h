// What the benchmarks share: a headless host for measuring, and its count of host calls.
#pragma once

#include <filesystem>
#include <numeric>

#include "host.h"

namespace owlbench {

// A host on a scratch state directory; undo points keep no snapshots, so that commands on large
// projects are measured, not the host's copies of them.
inline sim::HostOptions benchOptions() {
    sim::HostOptions options;
    options.plugin = OB_PLUGIN_FILE;
    options.stateDir = std::filesystem::temp_directory_path() / "owl-bench-state";
    options.keepUndoSnapshots = false;
    std::filesystem::create_directories(options.stateDir);
    return options;
}

// `tracks` tracks of `itemsPerTrack` items each, two seconds apart, each with one take, all selected.
inline void addSelectedItems(sim::Project& project, int tracks, int itemsPerTrack) {
    for (int t = 0; t < tracks; ++t) {
        sim::Track& track = project.addTrack();
        for (int i = 0; i < itemsPerTrack; ++i) {
            sim::Item& item = project.addItem(track, i * 2.0, 1.5);
            project.addTake(item);
            item.selected = true;
        }
    }
    project.structureChanged();
}

// Every call the extension made to the host so far.
inline long totalCalls(const sim::Host& host) {
    return std::accumulate(host.calls.begin(), host.calls.end(), 0L,
                           [](long sum, const auto& entry) { return sum + entry.second; });
}

}  // namespace owlbench
