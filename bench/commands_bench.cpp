// Item commands on a large project: 1,000 tracks of 100 items each, all selected. Reports host calls
// per run beside the time; commands should stay linear in the items they touch.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <numeric>

#include "bench_host.h"

namespace {

constexpr int kTracks = 1000;
constexpr int kItemsPerTrack = 100;

std::unique_ptr<sim::Host> largeProjectHost() {
    auto host = std::make_unique<sim::Host>(owlbench::benchOptions());
    owlbench::addSelectedItems(host->currentProject(), kTracks, kItemsPerTrack);
    return host;
}

void runCommand(benchmark::State& state, const char* id) {
    auto host = largeProjectHost();
    const int command = host->registrations.lookup(id);
    long calls = 0;
    for (auto _ : state) {
        const long before = owlbench::totalCalls(*host);
        host->runAction(command);
        calls += owlbench::totalCalls(*host) - before;
    }
    state.counters["host_calls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    state.counters["items"] = kTracks * kItemsPerTrack;
}

void BM_NudgeVolumeUp(benchmark::State& state) { runCommand(state, "_OB_NUDGEVOLUP"); }
void BM_ItemLock(benchmark::State& state) { runCommand(state, "_OB_ITEMLOCK"); }
void BM_SmartFadeSelectedItems(benchmark::State& state) { runCommand(state, "_OB_SMARTFADE"); }

BENCHMARK(BM_NudgeVolumeUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemLock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmartFadeSelectedItems)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
