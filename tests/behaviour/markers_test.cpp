// Markers and regions held by the project model: counted in the project length, read from and written
// to MARKER lines, and kept by undo.
#include <fstream>
#include <iterator>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class MarkersTest : public ScenarioFixture {
protected:
    std::string file(const std::string& name) const { return (m_files.path() / name).string(); }
    std::string text(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    double length() { return call<GetProjectLength>(static_cast<ReaProject*>(nullptr)); }

    TemporaryDir m_files;
};

TEST_F(MarkersTest, MarkersAndRegionEndsCountInTheProjectLength) {
    scenario("track\nitem 1 0 4\nmarker 6 Intro\n");
    EXPECT_EQ(length(), 6.0);
    scenario("region 2 9 \"Verse one\"\n");
    EXPECT_EQ(length(), 9.0);
    EXPECT_NE(errorOfLines("region 5 4\n"), "");
}

TEST_F(MarkersTest, MarkersSurviveSaveLoadAndUndo) {
    const std::string project =
        "<REAPER_PROJECT 0.1 \"7.0/linux\" 1700000000\n"
        "  TEMPO 120 4 4\n"
        "  MARKER 1 2.50 Intro 0 0 1 R {11111111-1111-4111-8111-111111111111} 0\n"
        "  MARKER 3 4 \"Verse one\" 1 0 1 R {22222222-2222-4222-8222-222222222222} 0\n"
        "  MARKER 3 8.25 \"\" 1\n"
        "  MARKER 2 10 \"\" 0 0 1 R\n"
        "  <PROJBAY\n"
        "  >\n"
        ">\n";
    std::ofstream(file("in.rpp"), std::ios::binary) << project;
    scenario("load " + file("in.rpp") + "\nsave " + file("same.rpp") + "\n");
    EXPECT_EQ(text("same.rpp"), project);  // unchanged markers keep their lines as they are
    EXPECT_EQ(length(), 10.0);
    // A change in an undo block; undo brings the markers back as they were.
    call<Undo_BeginBlock>();
    scenario("region 11 20 Outro\n");
    call<Undo_EndBlock>("add a region", -1);
    scenario("save " + file("more.rpp") + "\n");
    const std::string more = text("more.rpp");
    EXPECT_NE(more.find("MARKER 3 4 \"Verse one\" 1 0 1 R {22222222-2222-4222-8222-222222222222} 0\n"
                        "  MARKER 3 8.25 \"\" 1\n"
                        "  MARKER 2 10 \"\" 0 0 1 R\n"
                        "  MARKER 4 11 Outro 1 0 1 R {"),
              std::string::npos)
        << more;
    EXPECT_LT(more.find("MARKER 4 20 \"\" 1\n"), more.find("<PROJBAY"));
    EXPECT_EQ(length(), 20.0);
    scenario("undo\n");
    EXPECT_EQ(length(), 10.0);
    scenario("load " + file("more.rpp") + "\n");
    EXPECT_EQ(length(), 20.0);
}

}  // namespace
}  // namespace owltest
