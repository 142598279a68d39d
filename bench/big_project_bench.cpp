// A project of 1,000 tracks at two sizes, 50,000 and 100,000 items: loading and saving it, and every
// registered item command run once on it with every item selected. Twice the items should cost about
// twice the time; each command's own time is reported as a counter in seconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench_host.h"
#include "projectfile/project_file.h"

namespace {

constexpr int kTracks = 1000;

std::unique_ptr<sim::Host> projectHost(int items) {
    auto host = std::make_unique<sim::Host>(owlbench::benchOptions());
    owlbench::addSelectedItems(host->currentProject(), kTracks, items / kTracks);
    return host;
}

std::string projectTextOf(int items) {
    auto host = projectHost(items);
    return sim::projectfile::projectText(host->currentProject());
}

void report(benchmark::State& state) {
    state.counters["items"] = static_cast<double>(state.range(0));
    state.SetComplexityN(state.range(0));
}

void BM_LoadProject(benchmark::State& state) {
    const std::string text = projectTextOf(static_cast<int>(state.range(0)));
    auto host = std::make_unique<sim::Host>(owlbench::benchOptions());
    for (auto _ : state) sim::projectfile::loadProjectText(host->currentProject(), text);
    state.counters["bytes"] = static_cast<double>(text.size());
    report(state);
}

void BM_SaveProject(benchmark::State& state) {
    auto host = projectHost(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(sim::projectfile::projectText(host->currentProject()));
    report(state);
}

// The plain commands of the item family, as registered.
std::vector<std::string> itemCommands(sim::Host& host) {
    std::vector<std::string> ids;
    for (const sim::RegisteredAction& action : host.registrations.actions()) {
        if (action.name.rfind("Item:", 0) == 0 && host.toggleState(action.command) == -1)
            ids.push_back("_" + action.idString);
    }
    return ids;
}

// Each item command once per iteration, each on a freshly built project; building and tearing down
// the project is not timed.
void BM_EveryItemCommand(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    const std::vector<std::string> ids = [] {
        sim::Host host(owlbench::benchOptions());
        return itemCommands(host);
    }();
    std::vector<double> seconds(ids.size(), 0.0);
    for (auto _ : state) {
        for (std::size_t c = 0; c < ids.size(); ++c) {
            state.PauseTiming();
            auto host = projectHost(items);
            const int command = host->registrations.lookup(ids[c]);
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            host->runAction(command);
            seconds[c] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.PauseTiming();
            host.reset();
            state.ResumeTiming();
        }
    }
    for (std::size_t c = 0; c < ids.size(); ++c)
        state.counters[ids[c]] = benchmark::Counter(seconds[c], benchmark::Counter::kAvgIterations);
    report(state);
}

BENCHMARK(BM_LoadProject)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_SaveProject)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_EveryItemCommand)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);

}  // namespace
