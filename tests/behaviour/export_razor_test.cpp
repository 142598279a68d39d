// The export to a new project through its window: the options kept between uses, the new project
// built from razor edits or selected items, saved or rendered as a subproject and imported back.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gui/gui_user.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

constexpr int kEnter = 525;  // ReaImGui's Key_Enter
constexpr const char* kWindow = "Export Razor Edit or Selected Items to New Project";

// Options as stored: "Copy" track info, master, metadata, video, position; "Subproject" end with the
// new project selected, close it, render, import, replace.
struct Options {
    const char* copy = "1,1,1,1,0";
    const char* subproject = "0,1,1,0,0";
};

class ExportRazorTest : public ScenarioFixture {
protected:
    std::string file(const std::string& name) const { return (m_files.path() / name).string(); }

    // Stores the options, opens the window and presses OK.
    void exportWith(const Options& options, const std::string& saveAnswer) {
        scenario(std::string("extstate \"ZAV Export\" Copy ") + options.copy +
                 "\nextstate \"ZAV Export\" Subproject " + options.subproject + "\nanswer save-as " +
                 saveAnswer + "\naction OB_EXPORTRAZOR\n");
        sim::guiRound(simHost());  // the window is laid out in its first frame
        sim::click(simHost(), kWindow, "OK");
    }

    // Two dialogue tracks in a folder, music below it and an effects track; razor areas from 10 s to
    // 14 s on the dialogue and the music.
    void buildRazorProject() {
        scenario(
            "track Folder folder=1\n"
            "track Dialogue\n"
            "track Music folder=-1\n"
            "track Effects\n"
            "item 2 8 16 name=dia\n"
            "item 3 9 15 name=mus\n"
            "item 4 0 30 name=fx\n"
            "razor 2 10 14\n"
            "razor 3 10 14\n"
            "config projtimeoffs 3600\n");
    }

    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TemporaryDir m_files;
};

TEST_F(ExportRazorTest, RazorAreasBecomeANewProjectStartingAtZeroWithTheTimecodeOfTheirStart) {
    buildRazorProject();
    exportWith({"1,1,1,1,0", "1,0,0,0,0"}, file("new.rpp"));
    // The new tab stays current: its empty tracks are gone, the folder's parent too.
    EXPECT_EQ(column("projects", "current"), (Strings{"0", "1"}));
    EXPECT_EQ(column("tracks", "name"), (Strings{"\"Dialogue\"", "\"Music\""}));
    EXPECT_EQ(column("items", "position"), (Strings{"0.000000", "0.000000"}));
    EXPECT_EQ(column("items", "length"), (Strings{"4.000000", "4.000000"}));
    EXPECT_EQ(column("markers", "name"), (Strings{"\"=START\"", "\"=END\""}));
    EXPECT_EQ(column("markers", "position"), (Strings{"0.000000", "4.000000"}));
    EXPECT_EQ(column("config projtimeoffs", "value"), Strings{"3610.000000"});
    EXPECT_EQ(column("files", "kind"), Strings{"\"project\""});
    // The source keeps its material, and its undo history has the export.
    scenario("project-tab select 1\n");
    EXPECT_EQ(column("items", "length"), (Strings{"8.000000", "6.000000", "30.000000"}));
    EXPECT_EQ(undo(), Strings{"ZAV Export Razor Edit to New Project -1"});
}

TEST_F(ExportRazorTest, PreservingThePositionKeepsTimesAndTimecode) {
    buildRazorProject();
    exportWith({"1,1,1,1,1", "1,0,0,0,0"}, file("new.rpp"));
    EXPECT_EQ(column("items", "position"), (Strings{"10.000000", "10.000000"}));
    EXPECT_EQ(column("markers", "position"), (Strings{"10.000000", "14.000000"}));
    EXPECT_EQ(column("config projtimeoffs", "value"), Strings{"3600.000000"});
}

TEST_F(ExportRazorTest, SelectedItemsAreExportedWhenThereIsNoRazorEdit) {
    scenario(
        "track A\ntrack B\ntrack C\n"
        "item 2 0 1\nitem 3 5 7\nitem 1 20 21\n"
        "select items 2:1 3:1\n"
        "context tracks\n");  // the copy takes the items, whatever had the focus
    exportWith({"1,1,1,1,0", "1,0,0,0,0"}, file("sel.rpp"));
    EXPECT_EQ(column("tracks", "name"), (Strings{"\"B\"", "\"C\""}));
    EXPECT_EQ(column("items", "position"), (Strings{"0.000000", "5.000000"}));
    EXPECT_EQ(column("markers", "position"), (Strings{"0.000000", "7.000000"}));
}

TEST_F(ExportRazorTest, TheVideoTrackKeepsItsPictureInSyncWithTheMovedMaterial) {
    scenario(
        "track pix\ntrack Dialogue\n"
        "item 1 0 30 name=picture\n"
        "item 1 40 50 name=later\n"
        "item 2 8 16\n"
        "razor 2 10 14\n");
    exportWith({"1,1,1,1,0", "1,0,0,0,0"}, file("pix.rpp"));
    EXPECT_EQ(column("tracks", "name"), (Strings{"\"pix\"", "\"Dialogue\""}));
    // What lay at 10 s in the source lies at 0 s; the picture before it is cut away.
    EXPECT_EQ(column("items", "position"), (Strings{"0.000000", "30.000000", "0.000000"}));
    EXPECT_EQ(column("items", "length"), (Strings{"20.000000", "10.000000", "4.000000"}));
    EXPECT_EQ(column("takes", "offset"), (Strings{"10.000000", "0.000000", "2.000000"}));

    // Without the track info the video track arrives blank and goes.
    startSession(options());
    scenario("track PIX\ntrack Dialogue\nitem 1 0 30\nitem 2 8 16\nrazor 2 10 14\n");
    exportWith({"0,1,1,1,0", "1,0,0,0,0"}, file("blank.rpp"));
    EXPECT_EQ(column("tracks", "name"), Strings{"\"\""});
}

TEST_F(ExportRazorTest, ATrackChunkOfMoreThanAMegabyteIsCopiedWhole) {
    scenario(
        "track Automated\nitem 1 0 10\nselect items 1:1\n"
        "points 1 Volume 70000 0 0.0001 0.5\n"
        "envelope 1 Pan visible=1\n"
        "point 1 Pan 1 0.25\n");
    ASSERT_GT(scenario("print chunk track 1\n").size(), 1000000u);
    exportWith({"1,1,1,1,0", "1,0,0,0,0"}, file("big.rpp"));
    // Both envelopes arrive, without their points.
    EXPECT_EQ(column("envelopes 1", "name"), (Strings{"\"Volume\"", "\"Pan\""}));
    EXPECT_EQ(column("envelopes 1", "points"), (Strings{"0", "0"}));
}

TEST_F(ExportRazorTest, TheSubprojectReplacesTheMaterialOnItsTopTrack) {
    buildRazorProject();
    scenario("select tracks 4\ncursor 25\n");
    exportWith({"1,1,1,1,0", "0,1,1,1,1"}, file("sub.rpp"));
    EXPECT_EQ(column("files", "kind"), (Strings{"\"project\"", "\"proxy\""}));
    EXPECT_EQ(column("files", "length"), (Strings{"4.000000", "4.000000"}));
    // The new tab is closed; the source has the proxy where the material was, on the dialogue track.
    EXPECT_EQ(column("projects", "current"), Strings{"1"});
    EXPECT_EQ(column("takes", "file"), (Strings{"\"dia.wav\"", "\"" + file("sub.rpp") + "-PROX\"",
                                                "\"dia.wav\"", "\"mus.wav\"", "\"mus.wav\"", "\"fx.wav\""}));
    EXPECT_EQ(column("items", "position"),
              (Strings{"8.000000", "10.000000", "14.000000", "9.000000", "14.000000", "0.000000"}));
    EXPECT_EQ(column("project", "cursor"), Strings{"25.000000"});
    EXPECT_EQ(undo(), Strings{"ZAV Export Razor Edit to New Project -1"});
}

TEST_F(ExportRazorTest, ImportWithoutReplacingAddsATrackBelowTheTopTrack) {
    buildRazorProject();
    exportWith({"1,1,1,1,0", "0,1,1,1,0"}, file("sub.rpp"));
    EXPECT_EQ(column("tracks", "name"),
              (Strings{"\"Folder\"", "\"Dialogue\"", "\"\"", "\"Music\"", "\"Effects\""}));
    EXPECT_EQ(column("items", "position"), (Strings{"8.000000", "10.000000", "9.000000", "0.000000"}));
}

TEST_F(ExportRazorTest, ACancelledSaveLeavesTheSourceAsItWasAndSaysWhy) {
    buildRazorProject();
    const Strings before = column("items", "position");
    exportWith({"1,1,1,1,0", "0,1,1,1,1"}, "--cancel");
    EXPECT_EQ(column("files", "kind"), Strings{});
    EXPECT_EQ(column("items", "position"), before);
    bool told = false;
    for (const std::string& text : column("messages", "text"))
        told = told || text.find("not rendered") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(ExportRazorTest, RenderSettingsAndMetadataArriveByteExactInTheSavedProject) {
    scenario(
        "track A\nitem 1 0 4\nselect items 1:1\n"
        "render RENDER_SETTINGS 3\nrender RENDER_SRATE 48000\nrender RENDER_FILE /renders\n"
        "render RENDER_PATTERN \"$project-$track\"\n"
        "metadata BWF:Description \"Reel 1, scene 4\"\n"
        "metadata BWF:Originator \"Studio \\\"A\\\"\"\n"
        "metadata IXML:CIRCLED TRUE\n"
        "metadata IXML:USER:Show Pilot\n");
    exportWith({"1,1,1,1,0", "1,0,0,0,0"}, file("meta.rpp"));
    const Strings ids = column("metadata", "id");
    EXPECT_EQ(column("metadata", "value"),
              (Strings{"\"Reel 1, scene 4\"", "\"Studio \\\"A\\\"\"", "\"TRUE\"", "\"Pilot\""}));
    EXPECT_EQ(ids, (Strings{"\"BWF:Description\"", "\"BWF:Originator\"", "\"IXML:CIRCLED\"",
                            "\"IXML:USER:Show\""}));
    // The source saved too: the render lines and the metadata block of both files are the same,
    // but for the embedded metadata bit of the settings.
    scenario("project-tab select 1\nrender RENDER_SETTINGS 515\nsave " + file("source.rpp") + "\n");
    auto block = [](const std::string& text) {
        std::string lines;
        std::istringstream in(text);
        bool metadata = false;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string trimmed = line.substr(
                line.find_first_not_of(' ') == std::string::npos ? line.size() : line.find_first_not_of(' '));
            if (trimmed.rfind("<RENDER_METADATA", 0) == 0) metadata = true;
            if (metadata || trimmed.rfind("RENDER_", 0) == 0) lines += trimmed + "\n";
            if (metadata && trimmed == ">") metadata = false;
        }
        return lines;
    };
    const std::string copied = block(read(file("meta.rpp")));
    EXPECT_NE(copied.find("<RENDER_METADATA"), std::string::npos) << copied;
    EXPECT_EQ(copied, block(read(file("source.rpp"))));
}

TEST_F(ExportRazorTest, ADescriptionTypedInTheWindowReplacesBothDescriptions) {
    scenario(
        "track A\nitem 1 0 4\nselect items 1:1\nmetadata BWF:Description old\nmetadata IXML:USER:Description "
        "old\nmetadata IXML:USER:Show Pilot\n");
    scenario(std::string("extstate \"ZAV Export\" Subproject 1,0,0,0,0\nanswer save-as ") + file("d.rpp") +
             "\naction OB_EXPORTRAZOR\n");
    sim::guiRound(simHost());
    sim::click(simHost(), kWindow, "Description");
    sim::typeText(simHost(), "Temp mix");
    // Enter in the text field exports as OK does.
    sim::pressKey(simHost(), kEnter);
    EXPECT_EQ(column("metadata", "id"),
              (Strings{"\"BWF:Description\"", "\"IXML:USER:Description\"", "\"IXML:USER:Show\""}));
    EXPECT_EQ(column("metadata", "value"), (Strings{"\"Temp mix\"", "\"Temp mix\"", "\"Pilot\""}));
}

}  // namespace
}  // namespace owltest
