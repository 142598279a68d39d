// The idle tick of the automatic display of the last touched FX envelope: the same parameter at the
// same value as on the previous tick. Reports host calls and state-chunk reads per tick beside the time.
#include <benchmark/benchmark.h>

#include "api/fx_edits.h"
#include "bench_host.h"

namespace {

using owlbench::benchOptions;
using owlbench::totalCalls;

long chunkReads(const sim::Host& host) {
    long reads = 0;
    for (const auto& [name, count] : host.calls) {
        if (name.find("StateChunk") != std::string::npos) reads += count;
    }
    return reads;
}

// Many tracks, each with a shown volume envelope, and a parameter of ReaEQ on the last one touched.
void BM_IdleTickAutoDisplay(benchmark::State& state) {
    sim::Host host(benchOptions());
    sim::Project& project = host.currentProject();
    for (int t = 0; t < state.range(0); ++t) {
        sim::Track& track = project.addTrack();
        project.addEnvelope(track, "Volume", sim::trackEnvelopeChunkName("Volume"));
    }
    sim::Track& touched = *project.tracks.back();
    const int fx = sim::addFxByName(&project, touched.fx, host.plugins, "ReaEQ", 1);
    host.focus.lastTouched =
        sim::TouchedParameter{&touched, nullptr, false, touched.fx.fx[static_cast<size_t>(fx)].guid, 1};
    host.tick();  // the first sight of the parameter shows its envelope
    if (touched.envelopes.size() != 2) {
        state.SkipWithError("the touched parameter's envelope was not shown");
        return;
    }
    const long calls = totalCalls(host), reads = chunkReads(host);
    for (auto _ : state) host.tick();
    state.counters["host_calls"] =
        benchmark::Counter(static_cast<double>(totalCalls(host) - calls), benchmark::Counter::kAvgIterations);
    state.counters["chunk_reads"] =
        benchmark::Counter(static_cast<double>(chunkReads(host) - reads), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleTickAutoDisplay)->Arg(1)->Arg(1000);

}  // namespace
