// Values the extension reads back from the extension-state store, from whatever the store's ini
// file holds: the store reads any file, a restart gives back what it read, the volume nudge step is
// a whole, finite number of decibels, and a toggle's state is on exactly when "on" is stored and
// survives the next restart once toggled.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "commands/items/volume_nudge_step.h"
#include "core/action_data.h"
#include "core/register.h"
#include "fake_host.h"
#include "fuzz_check.h"
#include "state/extstate_store.h"

namespace {

constexpr const char* kSection = "ZAV";

// The store's file, in a folder of this process's own that goes when the process ends.
struct StateDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("owl-fuzz-store-" + std::to_string(getpid()));
    StateDir() { std::filesystem::create_directories(path); }
    ~StateDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::filesystem::path iniFile() {
    static const StateDir dir;
    return dir.path / "extstate.ini";
}

owltest::FakeHost& host() {
    static owltest::FakeHost fake;
    return fake;
}

void noCommand() {}

using Values = std::map<sim::ExtStateStore::Key, std::string>;

Values texts(const sim::ExtStateStore& store) {
    Values out;
    for (const auto& [key, value] : store.values()) out[key] = value.text;
    return out;
}

void checkVolumeNudgeStep(const Values& stored) {
    const double step = VolumeNudgeStep();
    owlfuzz::check(std::isfinite(step) && step == std::trunc(step), "the nudge step is a whole number");
    if (!stored.count({kSection, "VolumeNudge"})) owlfuzz::check(step == 3.0, "no stored step means 3 dB");
}

// Registers a toggle under the first stored key of the section that can be a command ID (a C
// string), toggles it and restarts the store.
void checkToggle(const Values& stored, sim::ExtStateStore& store) {
    auto first = stored.lower_bound({kSection, ""});
    while (first != stored.end() && first->first.first == kSection &&
           first->first.second.find('\0') != std::string::npos)
        ++first;
    if (first == stored.end() || first->first.first != kSection) return;
    const std::string& id = first->first.second;
    const std::string& text = first->second;

    Register(&noCommand, id.c_str(), "", 0);
    const int command = host().commandsById["_" + id];
    const int state = ActionMap.at(command).state;
    owlfuzz::check(state == (std::string(text.c_str()) == "on" ? 1 : 0),
                   "a toggle is on exactly when \"on\" is stored");

    commandHook(nullptr, command, 0, 0, 0, nullptr);
    const std::string written = host().store[id];
    owlfuzz::check(written == (state ? "off" : "on"), "toggling stores the new state");
    store.set(kSection, id, written, true);
    const sim::ExtStateStore restarted(iniFile());
    const std::string* kept = restarted.get(kSection, id);
    owlfuzz::check(kept && *kept == written, "the toggled state survives a restart");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    host().install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(iniFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    sim::ExtStateStore store(iniFile());
    const Values stored = texts(store);

    // Any persistent write saves the whole store; a restart must read back what was there.
    store.set("OB_FUZZ", "probe", "1", true);
    Values expected = stored;
    expected[{"OB_FUZZ", "probe"}] = "1";
    owlfuzz::check(texts(sim::ExtStateStore(iniFile())) == expected,
                   "a restart gives back the stored values");

    owltest::FakeHost& fake = host();
    for (const auto& [key, text] : stored)
        if (key.first == kSection) fake.store[key.second] = text;

    checkVolumeNudgeStep(stored);
    checkToggle(stored, store);

    // Nothing of this input stays behind (libFuzzer looks for leaks when an input ends with more
    // memory held than it started with).
    fake.store.clear();
    fake.writes.clear();
    fake.commandsById.clear();
    ActionMap.clear();
    return 0;
}
