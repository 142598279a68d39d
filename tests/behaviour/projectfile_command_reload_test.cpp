// Every item command, run on every item of each real project file, leaves a project whose saved text
// reads back as the project saved: positions, lengths, takes, offsets, reverse, fades, stretch markers,
// MIDI events and pools.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "project/clipboard.h"
#include "projectfile/project_file.h"
#include "projectfile_support.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

namespace fs = std::filesystem;

const fs::path kSamples = fs::path(OB_SHARED_DIR) / "rpp-samples";

const char* const kItemCommands[] = {
    "OB_REVERSE01",        "OB_REVERSE",     "OB_MUTE",          "OB_ITEMLOCK",       "OB_ITEMLOOP",
    "OB_NUDGEVOLUP",       "OB_STEREO_SWAP", "OB_CYCLECHANNELS", "OB_CYCLECHANNELS2", "OB_FADEIN",
    "OB_FADEOUT",          "OB_TRIMLEFT",    "OB_TRIMRIGHT",     "OB_ADDSYNCPOINT",   "OB_SPLIT",
    "OB_ADDSTRETCHMARKER", "OB_PASTE",       "OB_ITEMRESET",     "OB_HEALALLITEMS",   "OB_REMOVEEMPTY",
    "OB_SMARTFADE"};

// The description with each GUID that this host made up for an object whose file holds none (a master
// or an envelope of an older file) and that `saved` does not hold either put as "{made}": a reader
// makes up another one.
std::string withMadeUpGuids(std::string description, const std::string& saved) {
    static const std::string series = "{0B1D6E00-";
    static const std::size_t length = std::string("{00000000-0000-0000-0000-000000000000}").size();
    for (std::size_t at = description.find(series); at != std::string::npos;
         at = description.find(series, at + 1)) {
        const std::string guid = description.substr(at, length);
        if (saved.find(guid) == std::string::npos) description.replace(at, length, "{made}");
    }
    return description;
}

// The sample files, by their path under the sample folder; none when there is no folder.
std::vector<std::string> sampleNames() {
    std::vector<std::string> names;
    if (!fs::is_directory(kSamples)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(kSamples)) {
        if (entry.path().extension() == ".rpp")
            names.push_back(fs::relative(entry.path(), kSamples).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// One sample file per test, so that the files run side by side.
class CommandReloadTest : public ScenarioFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // Every item of the project selected, the edit cursor inside the first one, and those items on the
    // clipboard for the paste.
    void selectEverything(sim::Project& project) {
        const sim::Item* first = nullptr;
        for (const auto& track : project.tracks) {
            for (const auto& item : track->items) {
                item->selected = true;
                if (!first) first = item.get();
            }
        }
        project.selectionChanged();
        if (first) project.cursor = first->position + first->length / 3.0;
        sim::copySelectedItems(project, simHost().desktop.clipboard);
    }
};

TEST(CommandReloadSamples, EverySampleIsTried) {
    EXPECT_GE(sampleNames().size(), 10u) << "no samples at " << kSamples;
}

TEST_P(CommandReloadTest, EveryItemCommandSavesWhatReadsBackTheSame) {
    const std::string text = fileText(kSamples / GetParam());
    for (const char* command : kItemCommands) {
        SCOPED_TRACE(command);
        sim::Project& project = simHost().currentProject();
        sim::projectfile::loadProjectText(project, text);
        selectEverything(project);
        scenario(std::string("action ") + command + "\n");

        const std::string saved = sim::projectfile::projectText(project);
        sim::Project reloaded;
        sim::projectfile::loadProjectText(reloaded, saved);
        // Times the commands computed are written with the file's 14 decimals.
        EXPECT_EQ(withMadeUpGuids(describe(reloaded, 11), saved),
                  withMadeUpGuids(describe(project, 11), saved));
        // What was read back is written as it was read.
        EXPECT_TRUE(sim::projectfile::projectText(reloaded) == saved);
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Samples, CommandReloadTest, ::testing::ValuesIn(sampleNames()), testName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CommandReloadTest);

}  // namespace
}  // namespace owltest
