// Project tabs of the headless host: which project needs saving, saving through the host functions
// and the save dialog, closing tabs with their prompts, and each tab's own undo history.
#include <filesystem>
#include <fstream>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class ProjectTabsTest : public ScenarioFixture {
protected:
    std::string file(const std::string& name) const { return (m_files.path() / name).string(); }
    ReaProject* tab(int index) { return call<EnumProjects>(index, static_cast<char*>(nullptr), 0); }
    Strings dirty() { return column("projects", "dirty"); }

    TemporaryDir m_files;
};

TEST_F(ProjectTabsTest, EditsMakeAProjectDirtyAndLoadOrSaveMakeItClean) {
    scenario("print projects\n");
    EXPECT_EQ(dirty(), Strings{"0"});
    // Where the user looks and which tab is current are no edits.
    scenario("cursor 3\nproject-tab add\nproject-tab select 1\n");
    EXPECT_EQ(dirty(), (Strings{"0", "0"}));
    scenario("track\n");
    EXPECT_EQ(dirty(), (Strings{"1", "0"}));
    scenario("save " + file("a.rpp") + "\n");
    EXPECT_EQ(dirty(), (Strings{"0", "0"}));
    EXPECT_EQ(column("projects", "saves"), (Strings{"1", "0"}));
    scenario("track\nproject-tab select 2\nload " + file("a.rpp") + "\n");
    EXPECT_EQ(dirty(), (Strings{"1", "0"}));
    EXPECT_EQ(column("projects", "tracks"), (Strings{"2", "1"}));
    // An undo point marks it too, and so does a mark from outside.
    scenario("project-tab dirty 1\n");
    EXPECT_EQ(dirty(), (Strings{"1", "1"}));
    EXPECT_EQ(call<IsProjectDirty>(tab(1)), 1);
    scenario("project-tab dirty 0\n");
    EXPECT_EQ(call<IsProjectDirty>(tab(1)), 0);
    call<Undo_OnStateChange>("edit");
    EXPECT_EQ(call<IsProjectDirty>(static_cast<ReaProject*>(nullptr)), 1);
}

TEST_F(ProjectTabsTest, SavingAnUntitledProjectAsksForAFileAndACancelLeavesItUnsaved) {
    scenario("track\nproject-tab add file=" + file("b.rpp") + " dirty=1\ntrack\n");
    ReaProject* first = tab(0);
    call<Main_SaveProject>(first, false);  // untitled, no answer: the dialog is cancelled
    EXPECT_EQ(call<IsProjectDirty>(first), 1);
    scenario("answer save-as " + file("a.rpp") + "\n");
    call<Main_SaveProject>(first, false);
    call<Main_SaveProject>(tab(1), false);  // it has a file: no dialog
    EXPECT_EQ(dirty(), (Strings{"0", "0"}));
    EXPECT_EQ(column("projects", "file"),
              (Strings{"\"" + file("a.rpp") + "\"", "\"" + file("b.rpp") + "\""}));
    EXPECT_EQ(column("messages", "kind"), (Strings{"\"save-as\"", "\"save-as\""}));
    EXPECT_TRUE(std::filesystem::exists(file("b.rpp")));
    // Save as asks even for a project with a file, and writes the new one.
    scenario("answer save-as " + file("c.rpp") + "\n");
    call<Main_SaveProject>(tab(1), true);
    EXPECT_EQ(column("projects", "saves"), (Strings{"1", "2"}));
    std::ifstream saved(file("c.rpp"));
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(saved), {}).find("<TRACK"), std::string::npos);
    // A file that cannot be written: the host says so and the project stays dirty.
    scenario("track\nanswer save-as " + file("missing/d.rpp") + "\n");
    call<Main_SaveProject>(tab(1), true);
    EXPECT_EQ(call<IsProjectDirty>(tab(1)), 1);
    EXPECT_EQ(column("messages", "kind").back(), "\"message\"");
}

TEST_F(ProjectTabsTest, SelectingATabMakesItCurrentAndMovesItsChangeCount) {
    scenario("project-tab add\ntrack\n");
    const int before = call<GetProjectStateChangeCount>(tab(0));
    call<SelectProjectInstance>(tab(0));
    EXPECT_EQ(tab(-1), tab(0));
    EXPECT_GT(call<GetProjectStateChangeCount>(static_cast<ReaProject*>(nullptr)), before);
    EXPECT_EQ(call<CountTracks>(static_cast<ReaProject*>(nullptr)), 0);
    EXPECT_EQ(column("projects", "current"), (Strings{"1", "0"}));
    EXPECT_EQ(call<IsProjectDirty>(tab(0)), 0);
}

TEST_F(ProjectTabsTest, EachTabKeepsItsOwnUndoHistory) {
    scenario("track\n");
    call<Undo_BeginBlock>();
    scenario("track\n");
    call<Undo_EndBlock>("add a track", -1);
    scenario("project-tab add\nprint projects\n");
    EXPECT_TRUE(undo().empty());
    EXPECT_NE(errorOfLines("undo\n").find("nothing to undo"), std::string::npos);
    scenario("project-tab select 1\nundo\n");
    EXPECT_EQ(column("projects", "tracks"), (Strings{"1", "0"}));
}

TEST_F(ProjectTabsTest, ClosingTabsAsksForEachDirtyOneAndCancelEndsTheCommand) {
    const struct {
        const char* answers;
        Strings files;  // the tabs left, by file
    } cases[] = {
        // With tab 2 current: tab 3 is saved (Yes), tab 4 closed unsaved (No).
        {"answer message 6\nanswer message 7\n", {"b"}},
        // Cancel on tab 3 ends the command: tab 4 is not asked; tab 1, clean, was closed before.
        {"answer message 2\n", {"b", "c", "d"}},
    };
    for (const auto& c : cases) {
        startSession(options());
        for (const char* name : {"b", "c", "d"}) std::filesystem::remove(file(name));
        scenario("project-tab add file=" + file("b") + " dirty=1\nproject-tab add file=" + file("c") +
                 " dirty=1\nproject-tab add file=" + file("d") + " dirty=1\nproject-tab select 2\n" +
                 c.answers + "host-action 41922\n");
        Strings left;
        for (const std::string& each : column("projects", "file"))
            left.push_back(each.substr(each.size() - 2, 1));
        EXPECT_EQ(left, c.files) << c.answers;
        EXPECT_EQ(column("projects", "current").front(), "1") << c.answers;
        EXPECT_EQ(std::filesystem::exists(file("c")), c.files.size() == 1) << c.answers;
        EXPECT_FALSE(std::filesystem::exists(file("d"))) << c.answers;
    }
}

TEST_F(ProjectTabsTest, ClosingEveryTabLeavesOneNewUntitledProject) {
    scenario("track\nsave " + file("a.rpp") +
             "\nproject-tab add\ntrack\nanswer message 7\nhost-action 40886\n");
    EXPECT_EQ(column("projects", "file"), Strings{"\"\""});
    EXPECT_EQ(column("projects", "tracks"), Strings{"0"});
    EXPECT_EQ(column("projects", "dirty"), Strings{"0"});
    // The new tab closes too, and a handle of a closed project is no project any more.
    ReaProject* before = tab(0);
    scenario("host-action 40860\n");
    EXPECT_NE(tab(0), before);
    EXPECT_EQ(tab(1), nullptr);
}

TEST_F(ProjectTabsTest, EachTabPlaysOnAtItsOwnRateWhileAnotherIsCurrent) {
    scenario("config playrate 0.5\ntransport play\nproject-tab add\nidle 2000\n");
    EXPECT_EQ(call<GetPlayState>(), 0);
    EXPECT_EQ(call<GetPlayStateEx>(tab(0)), 1);
    int size = 0;
    const int offset = call<projectconfig_var_getoffs>("playrate", &size);
    EXPECT_EQ(*static_cast<double*>(call<projectconfig_var_addr>(tab(1), offset)), 1.0);
    *static_cast<double*>(call<projectconfig_var_addr>(tab(0), offset)) = 2.0;
    scenario("idle 1000\nproject-tab select 1\n");
    EXPECT_EQ(column("project", "play-position").at(0), "3.000000");
}

}  // namespace
}  // namespace owltest
