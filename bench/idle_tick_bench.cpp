// One timer tick with nothing changed, all ten timer modes on, on a project of 1,000 tracks: the hot
// path of the extension, run about 30 times a second for hours. Reports the host calls and the heap
// allocations the extension makes per tick. Allocations are counted through a replaced operator new
// and charged to the extension only when the extension's own code asked for them, not the headless
// host serving a call: each allocation's call stack is walked up to the first frame that lies in one
// of the two.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "api/fx_edits.h"
#include "bench_host.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_extensionAllocations{0};
std::atomic<long> g_hostAllocations{0};

// Who asked for memory: the first frame, from the inside out, that lies in the extension's library
// file or in this program (the headless host and its standard library calls count as the host's).
bool askedByExtension() {
    void* frames[64];
    const int depth = backtrace(frames, 64);
    bool pastOperatorNew = false;
    for (int i = 0; i < depth; ++i) {
        Dl_info info{};
        if (!dladdr(frames[i], &info) || !info.dli_fname) continue;
        if (!pastOperatorNew) {
            // The frames up to operator new are this program's allocator.
            pastOperatorNew = info.dli_sname && (std::strcmp(info.dli_sname, "_Znwm") == 0 ||
                                                 std::strcmp(info.dli_sname, "_Znam") == 0);
            continue;
        }
        if (std::strstr(info.dli_fname, "reaper_Owlbridge")) return true;
        if (std::strstr(info.dli_fname, "owl_bench")) return false;
    }
    return false;
}

void countAllocation() {
    if (!g_counting.exchange(false)) return;  // also keeps the walk itself from being counted
    (askedByExtension() ? g_extensionAllocations : g_hostAllocations)++;
    g_counting = true;
}

void* allocate(std::size_t size) {
    countAllocation();
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

constexpr int kTracks = 1000;
constexpr int kItemsPerTrack = 10;

const char* const kModes[] = {
    "_OB_LINKPLAYEDIT",          "_OB_EDITINSERTION",     "_OB_LINKEDITANDMOUSE",     "_OB_LINKTRACKEDIT",
    "_OB_LINKCURSORTOSELECTION", "_OB_LINKRAZOR2TIMESEL", "_ZAV_AUTOSHOWLASTTOUCHED", "_OB_LINKRAZOR2FOLDER",
    "_OB_AUTOSPLITRAZOR",        "_OB_LINKRAZORITEMS",
};

// 1,000 tracks of ten items each, every tenth track a folder over the next nine; razor edits on
// `razorTracks` folder tracks, between the items' edges so that the auto split has nothing left to do.
std::unique_ptr<sim::Host> idleProject(int razorTracks, bool autoSplit) {
    auto host = std::make_unique<sim::Host>(owlbench::benchOptions());
    sim::Project& project = host->currentProject();
    for (int t = 0; t < kTracks; ++t) {
        sim::Track& track = project.addTrack();
        track.folderDepth = t % 10 == 0 ? 1 : t % 10 == 9 ? -1 : 0;
        for (int i = 0; i < kItemsPerTrack; ++i) project.addTake(project.addItem(track, i * 2.0, 1.5));
    }
    for (int t = 0; t < razorTracks; ++t) {
        project.tracks[static_cast<size_t>(t * (kTracks / razorTracks))]->razorEdits =
            "1.500000 2.000000 \"\" 0.000000 1.000000,5.500000 6.000000 \"\" 0.000000 1.000000";
    }
    project.structureChanged();
    // A parameter of a plug-in on the last track was touched: the envelope display reads it every tick.
    sim::Track& touched = *project.tracks.back();
    const int fx = sim::addFxByName(&project, touched.fx, host->plugins, "ReaEQ", 1);
    host->focus.lastTouched =
        sim::TouchedParameter{&touched, nullptr, false, touched.fx.fx[static_cast<size_t>(fx)].guid, 1};
    for (const char* mode : kModes) {
        const int command = host->registrations.lookup(mode);
        const bool wanted = autoSplit || std::strcmp(mode, "_OB_AUTOSPLITRAZOR") != 0;
        if ((host->toggleState(command) != 0) != wanted) host->runAction(command);
    }
    // The links spread, select and settle; after that a tick has nothing to do.
    host->tick(10);
    return host;
}

constexpr int kCountedTicks = 100;

void idleTick(benchmark::State& state) {
    const int razorTracks = static_cast<int>(state.range(0));
    const bool autoSplit = state.range(1) != 0;
    auto host = idleProject(razorTracks, autoSplit);
    const int changesBefore = host->currentProject().stateChangeCount;
    for (auto _ : state) host->tick();

    // Counted apart from the timed ticks: walking the call stack of each allocation takes time.
    host->calls.clear();
    g_extensionAllocations = 0;
    g_hostAllocations = 0;
    g_counting = true;
    host->tick(kCountedTicks);
    g_counting = false;
    if (host->currentProject().stateChangeCount != changesBefore)
        state.SkipWithError("the ticks were not idle");

    const auto perTick = [](double total) { return total / kCountedTicks; };
    state.counters["host_calls"] = perTick(static_cast<double>(owlbench::totalCalls(*host)));
    state.counters["allocations"] = perTick(static_cast<double>(g_extensionAllocations));
    state.counters["host_allocations"] = perTick(static_cast<double>(g_hostAllocations));
    // The auto split reads every track's razor text: its host calls per track and tick.
    const double trackCalls =
        static_cast<double>(host->calls["GetTrack"] + host->calls["GetSetMediaTrackInfo"]);
    state.counters["track_calls_per_track"] = perTick(trackCalls) / kTracks;
    // The envelope display reads the touched parameter and no envelope chunk.
    state.counters["fx_param_reads"] = perTick(static_cast<double>(host->calls["TrackFX_GetParam"]));
    long chunkReads = 0;
    for (const auto& [name, count] : host->calls)
        if (name.find("StateChunk") != std::string::npos) chunkReads += count;
    state.counters["chunk_reads"] = perTick(static_cast<double>(chunkReads));
    state.counters["tracks"] = kTracks;
    state.counters["razor_tracks"] = razorTracks;
    state.counters["auto_split"] = autoSplit ? 1 : 0;
}

// Razor edits on none, a few or every track (the folder link spreads them over whole folders), with
// the auto split on (all ten modes) and off (the nine others: they gate on the change count, the play
// state or the touched parameter).
BENCHMARK(idleTick)
    ->Name("BM_IdleTickAllModes")
    ->ArgsProduct({{0, 2, 100}, {1, 0}})
    ->ArgNames({"razor", "split"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
