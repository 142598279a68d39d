// SetEditCurPos as the host has it: the arrange view follows the cursor only when asked to, and the
// headless host records both flags, so that an edit that puts the cursor back for the user (and
// brings it into view) is told apart from one that only uses the cursor as a position.
#include "support/host_call.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

namespace fn = ob::host::fn;

class EditCursorViewTest : public ScenarioFixture {
protected:
    std::vector<sim::EditCursorMove>& moves() { return simHost().editCursorMoves; }
    double scroll() { return simHost().currentProject().view.arrange.scroll; }

    static std::vector<std::string> describe(const std::vector<sim::EditCursorMove>& moves) {
        std::vector<std::string> lines;
        for (const sim::EditCursorMove& move : moves) {
            lines.push_back(std::to_string(move.time) + (move.moveView ? " view" : "") +
                            (move.seekPlay ? " seek" : ""));
        }
        return lines;
    }
};

TEST_F(EditCursorViewTest, TheViewFollowsTheCursorOnlyWhenAskedAndOnlyWhenTheCursorIsOutOfIt) {
    // The view shows 12.8 seconds from its left edge (1280 pixels at 100 per second).
    const struct {
        double scrollBefore;
        double time;
        bool moveView;
        bool seekPlay;
        double scrollAfter;
    } cases[] = {
        {0.0, 30.0, true, false, 23.0},                                  // centred, on a whole second
        {0.0, 30.0, false, false, 0.0},  {0.0, 12.0, true, false, 0.0},  // in view already
        {20.0, 3.0, true, true, 0.0},  // to the left of the view; never before the project start
        {20.0, 25.0, false, true, 20.0},
    };
    scenario("new-project\ntrack\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        simHost().currentProject().view.arrange.scroll = c.scrollBefore;
        moves().clear();
        callHost<fn::SetEditCurPos>(simHost(), c.time, c.moveView, c.seekPlay);
        EXPECT_EQ(simHost().currentProject().cursor, c.time);
        EXPECT_EQ(scroll(), c.scrollAfter);
        ASSERT_EQ(moves().size(), 1u);
        EXPECT_EQ(moves()[0].moveView, c.moveView);
        EXPECT_EQ(moves()[0].seekPlay, c.seekPlay);
    }
}

TEST_F(EditCursorViewTest, TheHoverRestoreMovesTheViewWhileThePasteAtARazorEditDoesNot) {
    const std::string project =
        "new-project\ntrack\ntrack\nitem 1 0 4\nitem 2 2 8\n"
        "select items 1:1\ncopy\nselect tracks 2\ncursor 30\n";

    // In Hover Mode the fade happens at the mouse; the edit cursor is put back for the user.
    runText(project + "action OB_HOVERMODE\nmouse 1:1 1.5\n");
    moves().clear();
    scenario("action OB_FADEIN\n");
    EXPECT_EQ(describe(moves()), (std::vector<std::string>{"30.000000 view"}));
    EXPECT_EQ(scroll(), 23.0);

    // The paste at a razor edit only borrows the cursor and leaves the view where the user has it
    // (Hover Mode off again, on a state of its own).
    startSessionOnNewState(options());
    scenario(project + "razor 2 20 22\n");
    moves().clear();
    scenario("action OB_PASTE\n");
    EXPECT_EQ(describe(moves()), (std::vector<std::string>{"20.000000", "30.000000"}));
    EXPECT_EQ(scroll(), 0.0);
    EXPECT_EQ(simHost().currentProject().cursor, 30.0);
}

}  // namespace
}  // namespace owltest
