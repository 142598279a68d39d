// The project-file fuzz target's seeds, in the regular build: among them are the inputs of past
// findings (odd characters in a GUID or a take's volume line, numbers far out of range). Every seed
// the reader accepts saves as a file it accepts again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "projectfile/project_file.h"
#include "support/project_loading.h"

namespace owltest {
namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ProjectFileFuzzSeeds, AcceptedSeedsSaveAsFilesThatLoadAgain) {
    const std::filesystem::path seeds =
        std::filesystem::path(OB_SOURCE_DIR) / "fuzz" / "seeds" / "project_file";
    int accepted = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        SCOPED_TRACE(entry.path().filename().string());
        sim::Project project;
        if (!loadsProject(project, contents(entry.path()))) continue;
        ++accepted;
        const std::string saved = sim::projectfile::projectText(project);
        sim::Project reloaded;
        EXPECT_TRUE(loadsProject(reloaded, saved)) << saved;
    }
    EXPECT_GE(accepted, 4);
}

}  // namespace
}  // namespace owltest
