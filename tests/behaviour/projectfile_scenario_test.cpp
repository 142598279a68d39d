// owlhost's project-file lines: load, save, undo and print chunk.
#include <fstream>
#include <sstream>

#include "projectfile_support.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class ProjectFileScenario : public ScenarioFixture {
protected:
    std::string write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = m_files.path() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    TemporaryDir m_files;
};

TEST_F(ProjectFileScenario, LoadsPrintsAndSavesAProject) {
    const std::string input = write("in.rpp", kFixtureProject);
    const std::string output = (m_files.path() / "out.rpp").string();
    const std::string out =
        scenario("load \"" + input + "\"\nprint chunk item 2:1\nsave \"" + output + "\"\n");
    EXPECT_EQ(out,
              "<ITEM\nPOSITION 3\nLENGTH 2\nMUTE 1\nSEL 0\nIGUID {33333333-0000-0000-0000-000000000002}\n"
              "<NOTES\n|VIS 0 inside a note <=>\n>\n>\n");
    EXPECT_EQ(fileText(output), kFixtureProject);
    EXPECT_EQ(fileText(input), kFixtureProject);
}

TEST_F(ProjectFileScenario, UndoGoesBackToBeforeTheAction) {
    const std::string input = write("in.rpp", kFixtureProject);
    const std::string output = (m_files.path() / "out.rpp").string();
    // The test action opens and closes an undo block around its work.
    scenario("load \"" + input + "\"\naction ZAV_TEST\nundo\nsave \"" + output + "\"\n");
    EXPECT_EQ(fileText(output), kFixtureProject);
    EXPECT_THROW(runText("undo\n"), owl::ScenarioError);
}

TEST_F(ProjectFileScenario, BadProjectFileNamesTheFileAndLine) {
    std::string text = kFixtureProject;
    text.replace(text.find("LENGTH 4"), 8, "LENGTH x");
    const std::string input = write("bad.rpp", text);
    try {
        scenario("load \"" + input + "\"\n");
        FAIL() << "loaded";
    } catch (const owl::ScenarioError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "test.scenario:1: " + input + ":73: not a number: \"x\" (field 1 of LENGTH)");
    }
}

TEST_F(ProjectFileScenario, AFileThatCannotBeReadOrWrittenIsNamedWithTheReason) {
    const std::string dir = m_files.path().string();
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"load \"\"\n", "\"\": cannot read the project file: no such file"},
        {"load \"" + dir + "\"\n", dir + ": cannot read the project file: is a directory"},
        {"load \"" + dir + "/missing.rpp\"\n",
         dir + "/missing.rpp: cannot read the project file: no such file"},
        {"save \"" + dir + "\"\n", dir + ": cannot write the project file: is a directory"},
        {"save \"" + dir + "/none/out.rpp\"\n",
         dir + "/none/out.rpp: cannot write the project file: no such folder"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), "test.scenario:1: " + c.message) << c.text;
}

TEST_F(ProjectFileScenario, AnUnreadableFileIsNamedWithTheReason) {
    const std::string input = write("locked.rpp", kFixtureProject);
    std::filesystem::permissions(input, std::filesystem::perms::owner_write);
    if (std::ifstream(input)) GTEST_SKIP() << "permissions do not bind this user (the superuser)";
    EXPECT_EQ(errorOf("load \"" + input + "\"\n"),
              "test.scenario:1: " + input + ": cannot read the project file: permission denied");
}

TEST_F(ProjectFileScenario, RelativePathsAreTakenFromTheScenariosFolder) {
    std::filesystem::create_directories(m_files.path() / "session");
    write("session/in.rpp", kFixtureProject);
    std::istringstream lines("load in.rpp\nsave out/../copy.rpp\n");
    std::filesystem::create_directories(m_files.path() / "session" / "out");
    owl::runScenario(session(), lines, (m_files.path() / "session" / "edit.scenario").string());
    EXPECT_EQ(fileText(m_files.path() / "session" / "copy.rpp"), kFixtureProject);
}

}  // namespace
}  // namespace owltest
