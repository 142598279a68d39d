// Markers added through AddProjectMarker, the edit cursor of a given project (SetEditCurPos2), and host
// command 41205, which moves the selected items to the edit cursor.
#include <cmath>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class MarkersCursorApiTest : public ScenarioFixture {
protected:
    ReaProject* tab(int index) { return call<EnumProjects>(index, static_cast<char*>(nullptr), 0); }
    int add(ReaProject* project, bool region, double position, double end, const char* name, int want) {
        return call<AddProjectMarker>(project, region, position, end, name, want);
    }
};

TEST_F(MarkersCursorApiTest, AddProjectMarkerNumbersEachKindApartAndInTheProjectGiven) {
    scenario("project-tab add\n");
    ReaProject* first = tab(0);
    EXPECT_EQ(add(first, false, 4.0, 0.0, "=END", 2), 2);
    EXPECT_EQ(add(first, false, 0.0, 0.0, "=START", 1), 1);
    EXPECT_EQ(add(first, false, 1.0, 0.0, "again", 1), 3);  // a number taken: the next after the highest
    EXPECT_EQ(add(first, true, 6.0, 2.0, nullptr, 1), 1);   // regions count apart; ends before start swap
    EXPECT_EQ(add(first, false, 1.0, 0.0, "any", -1), 4);
    EXPECT_EQ(add(first, false, NAN, 0.0, "bad", 1), -1);
    EXPECT_EQ(column("markers", "index"), Strings{});  // the current tab is the second
    scenario("project-tab select 1\n");
    EXPECT_EQ(column("markers", "name"), (Strings{"\"=START\"", "\"again\"", "\"any\"", "\"\"", "\"=END\""}));
    EXPECT_EQ(column("markers", "position"),
              (Strings{"0.000000", "1.000000", "1.000000", "2.000000", "4.000000"}));
    EXPECT_EQ(column("markers", "end"), (Strings{"", "", "", "6.000000", ""}));
    EXPECT_EQ(column("markers", "region"), (Strings{"0", "0", "0", "1", "0"}));
}

TEST_F(MarkersCursorApiTest, SetEditCurPos2MovesTheCursorOfTheProjectGiven) {
    scenario("cursor 1\nproject-tab add\ncursor 2\n");
    call<SetEditCurPos2>(tab(0), 7.5, false, false);
    EXPECT_EQ(column("project", "cursor"), Strings{"2.000000"});
    call<SetEditCurPos2>(static_cast<ReaProject*>(nullptr), 3.0, true, true);
    EXPECT_EQ(column("project", "cursor"), Strings{"3.000000"});
    scenario("project-tab select 1\n");
    EXPECT_EQ(column("project", "cursor"), Strings{"7.500000"});
    ASSERT_EQ(simHost().editCursorMoves.size(), 2u);
    EXPECT_TRUE(simHost().editCursorMoves[1].moveView);
    EXPECT_TRUE(simHost().editCursorMoves[1].seekPlay);
}

TEST_F(MarkersCursorApiTest, MoveItemsToEditCursorPutsTheEarliestSnapPointThere) {
    scenario(
        "track\ntrack\n"
        "item 1 4 6 snap=0.5 selected=1\n"  // snap point 4.5: the earliest
        "item 2 5 6 selected=1\n"           // snap point 5
        "item 2 8 9 lock=1 selected=1\n"    // locked: stays
        "item 1 9 10\n"                     // not selected: stays
        "cursor 10\n");
    simHost().runCommand(41205, nullptr);
    EXPECT_EQ(column("items", "position"), (Strings{"9.000000", "9.500000", "8.000000", "10.500000"}));
    EXPECT_EQ(undo(), Strings{"Move position of item to edit cursor 4"});
    scenario("undo\n");
    EXPECT_EQ(column("items", "position"), (Strings{"4.000000", "9.000000", "5.000000", "8.000000"}));
    // Too early a cursor: the items stop where the first reaches the project start.
    scenario("cursor 0.2\n");
    simHost().runCommand(41205, nullptr);
    EXPECT_EQ(column("items", "position"), (Strings{"0.000000", "9.000000", "1.000000", "8.000000"}));
    // Nothing to move: no undo point.
    scenario("cursor 0.5\n");
    simHost().runCommand(41205, nullptr);
    EXPECT_EQ(undo().size(), 1u);
}

TEST_F(MarkersCursorApiTest, MoveItemsToEditCursorJoinsAnOpenUndoBlock) {
    scenario("track\nitem 1 1 2 selected=1\ncursor 3\n");
    call<Undo_BeginBlock>();
    call<Main_OnCommandEx>(41205, 0, static_cast<ReaProject*>(nullptr));
    call<SetEditCurPos>(0.0, false, false);
    call<Undo_EndBlock>("Spot", -1);
    EXPECT_EQ(undo(), Strings{"Spot -1"});
    EXPECT_EQ(column("items", "position"), Strings{"3.000000"});
}

}  // namespace
}  // namespace owltest
