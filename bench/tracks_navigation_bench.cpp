// Tab navigation and conform on a large project: up to 1,000 tracks of 100 items each. Reports host
// calls per item beside the time: tab navigation collects its stops in one pass over the tracks it
// considers, and conform stays linear in the items it moves.
#include <benchmark/benchmark.h>

#include "bench_host.h"

namespace {

constexpr int kItemsPerTrack = 100;

std::unique_ptr<sim::Host> largeProjectHost(int tracks) {
    auto host = std::make_unique<sim::Host>(owlbench::benchOptions());
    sim::Project& project = host->currentProject();
    for (int t = 0; t < tracks; ++t) {
        sim::Track& track = project.addTrack();
        for (int i = 0; i < kItemsPerTrack; ++i) project.addTake(project.addItem(track, i * 2.0, 1.5));
    }
    project.structureChanged();
    return host;
}

void report(benchmark::State& state, long calls, int items) {
    state.counters["items"] = items;
    state.counters["host_calls"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    state.counters["calls_per_item"] =
        benchmark::Counter(static_cast<double>(calls) / items, benchmark::Counter::kAvgIterations);
}

// Tab right from the middle of the project over every track (none is selected), with a razor area
// on the first track when asked, which makes every track's areas stops too.
void BM_TabRight(benchmark::State& state) {
    const int tracks = static_cast<int>(state.range(0));
    auto host = largeProjectHost(tracks);
    sim::Project& project = host->currentProject();
    if (state.range(1) != 0) project.tracks.front()->razorEdits = "50.5 51.25 \"\"";
    const int command = host->registrations.lookup("_OB_TABRIGHT");
    long calls = 0;
    for (auto _ : state) {
        project.cursor = 100.0;
        const long before = owlbench::totalCalls(*host);
        host->runAction(command);
        calls += owlbench::totalCalls(*host) - before;
    }
    report(state, calls, tracks * kItemsPerTrack);
}

// Insert and remove the same second on every track in turn, so that the project stays as it was.
void BM_ConformInsertAndRemove(benchmark::State& state) {
    const int tracks = static_cast<int>(state.range(0));
    auto host = largeProjectHost(tracks);
    sim::Project& project = host->currentProject();
    project.timeSelection = {100.0, 101.0};
    const int insert = host->registrations.lookup("_OB_CONFORMinsert");
    const int remove = host->registrations.lookup("_OB_CONFORMremove");
    long calls = 0;
    for (auto _ : state) {
        const long before = owlbench::totalCalls(*host);
        host->runAction(insert);
        host->runAction(remove);
        calls += owlbench::totalCalls(*host) - before;
    }
    report(state, calls, tracks * kItemsPerTrack);
}

BENCHMARK(BM_TabRight)->ArgsProduct({{100, 1000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConformInsertAndRemove)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
