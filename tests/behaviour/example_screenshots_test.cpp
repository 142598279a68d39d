// The example scenarios that take the documentation's window pictures still run and still draw: each
// runs into a temporary copy of the examples folder, and every picture it writes shows a window.
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "support/png_picture.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

namespace fs = std::filesystem;

// The FILE of each `gui screenshot WINDOW FILE` line of the scenario.
std::vector<std::string> screenshotFiles(const std::string& text) {
    std::vector<std::string> files;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const owl::Args words = owl::splitLine(line);
        if (words.size() == 4 && words[0] == "gui" && words[1] == "screenshot") files.push_back(words[3]);
    }
    return files;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ExampleScreenshots : public ScenarioFixture {};

TEST_F(ExampleScreenshots, EachPictureIsWrittenAndShowsAWindow) {
    const fs::path examples = fs::path(OB_SOURCE_DIR) / "examples";
    TemporaryDir work;
    fs::copy(examples, work.path() / "examples", fs::copy_options::recursive);
    fs::create_directories(work.path() / "docs" / "images");

    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(work.path() / "examples")) {
        if (entry.path().extension() != ".scenario") continue;
        const std::string text = readText(entry.path());
        const std::vector<std::string> files = screenshotFiles(text);
        if (files.empty()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        startSessionOnNewState(options());
        session().scenarioDir = entry.path().parent_path();
        std::istringstream in(text);
        ASSERT_NO_THROW(owl::runScenario(session(), in, entry.path().string()));
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            const sim::RgbaImage picture = readPng(session().resolve(file));
            ASSERT_FALSE(picture.pixels.empty()) << "not a PNG";
            EXPECT_GE(picture.width, 100);
            EXPECT_GE(picture.height, 50);
            // A window with a title bar, widgets and antialiased text has many colours; a blank or
            // one-colour picture has one.
            std::set<std::uint32_t> colours;
            for (const sim::Rgba& p : picture.pixels)
                colours.insert(std::uint32_t(p.r << 24 | p.g << 16 | p.b << 8 | p.a));
            EXPECT_GT(colours.size(), 30u);
            ++pictures;
        }
    }
    EXPECT_GE(pictures, 3);  // the export window and the two timecode windows
}

TEST_F(ExampleScreenshots, ScreenshotLineWritesBesideTheScenarioOrSaysWhyNot) {
    TemporaryDir work;
    std::istringstream in("action ZAV_TEST\ngui screenshot \"Hello World!\" demo.png\n");
    owl::runScenario(session(), in, (work.path() / "shot.scenario").string());
    const sim::RgbaImage picture = readPng(work.path() / "demo.png");
    EXPECT_EQ(picture.width, 400);
    EXPECT_EQ(picture.height, 80);

    const std::string missing = (work.path() / "no" / "such.png").string();
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"gui screenshot \"Hello World!\"\n",
         "test.scenario:1: usage: gui key KEY [hold=SECONDS] | gui type TEXT | gui click WINDOW TARGET | "
         "gui double-click WINDOW TARGET | gui hover WINDOW TARGET | gui close WINDOW | gui collapse WINDOW | "
         "gui screenshot WINDOW FILE | gui fail FUNCTION"},
        {"gui screenshot Nowhere x.png\n", "test.scenario:1: no window titled \"Nowhere\" is open"},
        {"action ZAV_TEST\ngui screenshot \"Hello World!\" " + missing + "\n",
         "test.scenario:2: cannot write " + missing + ": No such file or directory"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.message) << c.text;
}

}  // namespace
}  // namespace owltest
