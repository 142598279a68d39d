// The host's side of an export to a new project, driven through the host functions in the order the
// export runs them: copy in the source, a new tab built from stripped track chunks, the paste, the
// subproject saved and rendered, and its proxy put back in place of the marked material, all inside
// one undo block on the source project.
#include <filesystem>
#include <sstream>

#include "render/wav_file.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

constexpr int kSmartCopy = 41383;
constexpr int kSmartCut = 41384;
constexpr int kNewTab = 40859;
constexpr int kCloseTab = 40860;
constexpr int kPaste = 42398;
constexpr int kRenderProxy = 42332;
constexpr int kTouchSelectedTrack = 40914;

class ExportRoundTripTest : public ScenarioFixture {
protected:
    ReaProject* tab(int index) { return call<EnumProjects>(index, static_cast<char*>(nullptr), 0); }
    MediaTrack* track(ReaProject* project, int index) { return call<GetTrack>(project, index); }
    void command(int number, ReaProject* project) { call<Main_OnCommandEx>(number, 0, project); }
    std::string file(const std::string& name) const { return (m_files.path() / name).string(); }

    // The chunk without its items' whole blocks, their sources' blocks with them.
    static std::string withoutItems(const std::string& chunk) {
        std::istringstream lines(chunk);
        std::string kept;
        int skipping = 0;  // the depth inside an item's block
        for (std::string line; std::getline(lines, line);) {
            if (skipping > 0 || line.rfind("<ITEM", 0) == 0) {
                if (line.rfind("<", 0) == 0) ++skipping;
                if (line == ">") --skipping;
                continue;
            }
            kept += line + "\n";
        }
        return kept;
    }

    TemporaryDir m_files;
};

TEST_F(ExportRoundTripTest, RazorAreasGoToASubprojectWhoseProxyReplacesThem) {
    scenario(
        "track\ntrack\ntrack A\ntrack\ntrack B\nitem 3 8 16 name=a\nitem 5 9 15 name=b\nitem 1 0 4 name=c\n"
        "razor 3 10 14\nrazor 5 10 14\ncursor 2\n");
    ReaProject* source = tab(-1);
    call<Undo_BeginBlock2>(source);
    command(kSmartCopy, source);
    command(kNewTab, source);
    ReaProject* created = tab(1);
    EXPECT_EQ(tab(-1), created);
    // One blank track per source track, each given the source's chunk without its items.
    for (int i = 0; i < call<CountTracks>(source); ++i) {
        std::string chunk =
            scenario("project-tab select 1\nprint chunk track " + std::to_string(i + 1) + "\n");
        chunk = withoutItems(chunk);
        scenario("project-tab select 2\n");
        call<InsertTrackAtIndex>(i, false);
        EXPECT_TRUE(call<SetTrackStateChunk>(track(created, i), chunk.c_str(), true));
    }
    call<SetEditCurPos>(0.0, true, true);
    call<SetOnlyTrackSelected>(track(created, 2));
    command(kPaste, created);
    for (int i = call<CountTracks>(created) - 1; i >= 0; --i) {
        if (simHost().currentProject().tracks[static_cast<size_t>(i)]->items.empty())
            call<DeleteTrack>(track(created, i));
    }
    scenario("marker 0 =START\nmarker 4 =END\nanswer save-as " + file("export.rpp") + "\n");
    command(kRenderProxy, created);
    EXPECT_EQ(column("tracks", "name"), (Strings{"\"A\"", "\"B\""}));
    EXPECT_EQ(column("items", "position"), (Strings{"0.000000", "0.000000"}));
    EXPECT_EQ(column("items", "length"), (Strings{"4.000000", "4.000000"}));

    // Back in the source: the marked material is cut and the proxy goes onto its top track.
    call<SelectProjectInstance>(source);
    char path[4096];
    call<EnumProjects>(1, path, static_cast<int>(sizeof path));
    const std::string proxy = std::string(path) + "-PROX";
    EXPECT_TRUE(call<file_exists>(proxy.c_str()));
    call<SetEditCurPos>(10.0, false, false);
    command(kSmartCut, source);
    call<SetOnlyTrackSelected>(track(source, 2));
    command(kTouchSelectedTrack, source);
    EXPECT_EQ(call<InsertMedia>(proxy.c_str(), 0), 1);
    call<SetEditCurPos>(2.0, true, true);
    command(kCloseTab, created);
    call<Undo_EndBlock2>(source, "Export", -1);
    EXPECT_TRUE(takeFailures().empty());

    EXPECT_EQ(column("projects", "file"), Strings{"\"\""});
    EXPECT_EQ(column("items", "position"),
              (Strings{"0.000000", "8.000000", "10.000000", "14.000000", "9.000000", "14.000000"}));
    EXPECT_EQ(column("items", "end"),
              (Strings{"4.000000", "10.000000", "14.000000", "16.000000", "10.000000", "15.000000"}));
    EXPECT_EQ(column("takes", "file").at(2), "\"" + proxy + "\"");
    EXPECT_EQ(undo(), Strings{"Export -1"});
    EXPECT_EQ(sim::readWavFormat(proxy)->frames, 4 * 44100);
    // One undo gives the source back as it was.
    scenario("undo\n");
    EXPECT_EQ(column("items", "position"), (Strings{"0.000000", "8.000000", "9.000000"}));
}

}  // namespace
}  // namespace owltest
