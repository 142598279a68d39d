// Undo blocks opened on a named project: the point lands in that project's history whichever tab is
// current when the block ends, and an end without a begin or a block left open is a failure.
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class UndoBlocksPerProjectTest : public ScenarioFixture {
protected:
    ReaProject* tab(int index) { return call<EnumProjects>(index, static_cast<char*>(nullptr), 0); }
};

TEST_F(UndoBlocksPerProjectTest, ABlockOnTheSourceProjectSpansANewTabAndUndoesTheSourceOnly) {
    scenario("track\n");
    ReaProject* source = tab(0);
    call<Undo_BeginBlock2>(source);
    scenario("item 1 0 1\nproject-tab add\ntrack\n");
    call<Undo_EndBlock2>(source, "Export", -1);
    EXPECT_TRUE(takeFailures().empty());
    // The new tab has no point; the source has one, which gives back the source without its item.
    EXPECT_TRUE(undo().empty());
    EXPECT_NE(errorOfLines("undo\n").find("nothing to undo"), std::string::npos);
    scenario("project-tab select 1\n");
    EXPECT_EQ(undo(), Strings{"Export -1"});
    scenario("undo\n");
    EXPECT_TRUE(column("items", "position").empty());
    EXPECT_EQ(column("projects", "tracks"), (Strings{"1", "1"}));
}

TEST_F(UndoBlocksPerProjectTest, BlocksNestPerProjectAndANullProjectIsTheCurrentOne) {
    scenario("project-tab add\n");
    call<Undo_BeginBlock2>(static_cast<ReaProject*>(nullptr));  // tab 2, current
    call<Undo_BeginBlock2>(tab(0));
    call<Undo_BeginBlock2>(tab(0));
    call<Undo_EndBlock2>(tab(0), "inner", -1);
    call<Undo_EndBlock2>(tab(0), "outer", 4);
    call<Undo_EndBlock>("second", 1);
    EXPECT_TRUE(takeFailures().empty());
    EXPECT_EQ(undo(), Strings{"second 1"});
    scenario("project-tab select 1\n");
    EXPECT_EQ(undo(), Strings{"outer 4"});
}

TEST_F(UndoBlocksPerProjectTest, AnEndOnAnotherProjectThanTheBeginIsAFailureAndTheBlockStaysOpen) {
    scenario("track\n");
    call<Undo_BeginBlock>();  // on tab 1
    scenario("project-tab add\n");
    call<Undo_EndBlock>("Export", -1);  // on tab 2, which has no block
    EXPECT_EQ(takeFailures(), Strings{"Undo_EndBlock without an undo block open on project tab 2"});
    call<Undo_EndBlock2>(tab(1), "Export", -1);
    EXPECT_EQ(takeFailures(), Strings{"Undo_EndBlock2 without an undo block open on project tab 2"});
    // Tab 1 keeps its open block: it cannot be closed, and ending it there records its point.
    scenario("host-action 40860\nproject-tab select 1\n");
    EXPECT_NE(
        errorOfLines("host-action 40860\n").find("a project tab was closed inside an undo block open on it"),
        std::string::npos);
    EXPECT_EQ(column("projects", "tracks"), (Strings{"1"}));
    call<Undo_EndBlock2>(tab(0), "Export", -1);
    EXPECT_TRUE(takeFailures().empty());
    EXPECT_EQ(undo(), Strings{"Export -1"});
}

}  // namespace
}  // namespace owltest
