// Fades, trims, sync points, splits, stretch markers and paste at the edit cursor, the time selection,
// the razor edits or, in Hover Mode, the mouse: the host commands they run, the undo point they leave
// and what the project looks like afterwards.
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using Numbers = std::vector<int>;

// Two tracks: 1:1 from 0 to 4 and 1:2 from 6 to 10 on the first, 2:1 from 2 to 8 on the second.
constexpr const char* kProject =
    "new-project\n"
    "track\ntrack\n"
    "item 1 0 4\nitem 1 6 10\nitem 2 2 8\n";

struct EditCase {
    const char* action;
    Numbers commands;
    const char* key;  // the `print items` key the edit changes
    Strings values;   // for 1:1, 1:2, 2:1
    const char* undoText;
};

class CursorOrMouseEditsTest : public ScenarioFixture {
protected:
    // A fresh project with Hover Mode as asked; commands() and newUndo() count from here.
    void start(bool hoverMode, const std::string& lines) {
        scenario(std::string(kProject) + lines);
        if (column("toggle OB_HOVERMODE", "state") != Strings{hoverMode ? "1" : "0"}) {
            scenario("action OB_HOVERMODE\n");
        }
        commands();
        m_undoBefore = undo().size();
    }

    // The undo points since start().
    Strings newUndo() {
        const Strings all = undo();
        return Strings(all.begin() + static_cast<long>(m_undoBefore), all.end());
    }

    double cursor() { return simHost().currentProject().cursor; }

    // Each edit in Hover Mode after `setup`, with the edit cursor at 9: the host commands, the
    // edited values and the undo point as the case says; the edit cursor and the selection end as
    // they were (`selected` of 1:1, 1:2, 2:1).
    template <size_t N>
    void expectEditsAtMouse(const std::string& setup, const EditCase (&cases)[N], const Strings& selected) {
        for (const EditCase& c : cases) {
            SCOPED_TRACE(c.action);
            start(true, "cursor 9\n" + setup);
            scenario(std::string("action ") + c.action + "\n");
            EXPECT_EQ(commands(), c.commands);
            EXPECT_EQ(column("items", c.key), c.values);
            EXPECT_EQ(newUndo(), Strings{c.undoText});
            EXPECT_EQ(cursor(), 9.0);
            EXPECT_EQ(column("items", "selected"), selected);
        }
    }

private:
    size_t m_undoBefore = 0;
};

TEST_F(CursorOrMouseEditsTest, AtTheEditCursorTheSelectedItemsAreEdited) {
    // 1:1 and 2:1 selected, the cursor at 3 and no time selection: 40630 / 40631 leave it there.
    const EditCase cases[] = {
        {"OB_FADEIN", {40630, 40509}, "fadein", {"3.000000", "0.000000", "1.000000"}, "Item Fade -1"},
        {"OB_FADEOUT", {40630, 40510}, "fadeout", {"1.000000", "0.000000", "5.000000"}, "Item Fade -1"},
        {"OB_TRIMLEFT", {40630, 40511}, "position", {"3.000000", "6.000000", "3.000000"}, "Item Trim -1"},
        {"OB_TRIMRIGHT", {40631, 40512}, "end", {"3.000000", "10.000000", "3.000000"}, "Item Trim -1"},
        {"OB_ADDSYNCPOINT", {40541}, "snap", {"3.000000", "0.000000", "1.000000"}, "Set Sync Point -1"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.action);
        start(false, "select items 1:1 2:1\ncursor 3\n");
        scenario(std::string("action ") + c.action + "\n");
        EXPECT_EQ(commands(), c.commands);
        EXPECT_EQ(column("items", c.key), c.values);
        EXPECT_EQ(newUndo(), Strings{c.undoText});
        EXPECT_EQ(cursor(), 3.0);
        EXPECT_EQ(column("items", "selected"), (Strings{"1", "0", "1"}));
    }
}

TEST_F(CursorOrMouseEditsTest, WithATimeSelectionTheEditIsAtItsStartOrForTheRightEdgeItsEnd) {
    const struct {
        const char* action;
        const char* key;
        const char* value;  // of 1:1
        double cursor;
    } cases[] = {
        {"OB_FADEIN", "fadein", "1.000000", 1.0},
        {"OB_FADEOUT", "fadeout", "3.000000", 1.0},
        {"OB_TRIMLEFT", "position", "1.000000", 1.0},
        {"OB_TRIMRIGHT", "end", "3.000000", 3.0},
        // The sync point takes no part in the time selection.
        {"OB_ADDSYNCPOINT", "snap", "2.000000", 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        start(false, "select items 1:1\ncursor 2\ntime-selection 1 3\n");
        scenario(std::string("action ") + c.action + "\n");
        EXPECT_EQ(column("items", c.key)[0], c.value);
        EXPECT_EQ(cursor(), c.cursor);
    }
}

TEST_F(CursorOrMouseEditsTest, TrimLeftKeepsTheMaterialWhereItWas) {
    start(false,
          "item 2 20 24 offset=1 playrate=2 fadein=0.5 snap=2.5\n"
          "select items 2:2\ncursor 21\n");
    scenario("action OB_TRIMLEFT\n");
    EXPECT_EQ(column("items", "position")[3], "21.000000");
    EXPECT_EQ(column("items", "length")[3], "3.000000");
    EXPECT_EQ(column("items", "snap")[3], "1.500000");
    EXPECT_EQ(column("items", "fadein")[3], "0.500000");
    // One second of item time is two of source at rate 2.
    EXPECT_EQ(column("takes", "offset")[3], "3.000000");
}

TEST_F(CursorOrMouseEditsTest, InHoverModeTheItemUnderTheMouseIsEditedAtTheMouse) {
    // 1:2 and 2:1 selected, the mouse over the unselected 1:1 at 1.5, the cursor at 9.
    const EditCase cases[] = {
        {"OB_FADEIN",
         {41229, 40528, 40514, 40509, 41239},
         "fadein",
         {"1.500000", "0.000000", "0.000000"},
         "Item Fade -1"},
        {"OB_FADEOUT",
         {41229, 40528, 40514, 40510, 41239},
         "fadeout",
         {"2.500000", "0.000000", "0.000000"},
         "Item Fade -1"},
        {"OB_TRIMLEFT",
         {41229, 40528, 40514, 41305, 40511, 41239},
         "position",
         {"1.500000", "6.000000", "2.000000"},
         "Item Trim -1"},
        {"OB_TRIMRIGHT",
         {41229, 40528, 40514, 41311, 40512, 41239},
         "end",
         {"1.500000", "10.000000", "8.000000"},
         "Item Trim -1"},
        {"OB_ADDSYNCPOINT",
         {41229, 40528, 40514, 40541, 41239},
         "snap",
         {"1.500000", "0.000000", "0.000000"},
         "Set Sync Point -1"},
    };
    expectEditsAtMouse("select items 1:2 2:1\nmouse 1:1 1.5\n", cases, {"0", "1", "1"});
}

TEST_F(CursorOrMouseEditsTest, InHoverModeOverASelectedItemEveryEditActsOnTheWholeSelection) {
    // 1:1 and 2:1 selected, the mouse over the selected 1:1 at 3, the cursor at 9: nothing is picked.
    const EditCase cases[] = {
        {"OB_FADEIN",
         {41229, 40514, 40509, 41239},
         "fadein",
         {"3.000000", "0.000000", "1.000000"},
         "Item Fade -1"},
        {"OB_FADEOUT",
         {41229, 40514, 40510, 41239},
         "fadeout",
         {"1.000000", "0.000000", "5.000000"},
         "Item Fade -1"},
        {"OB_TRIMLEFT",
         {41229, 40514, 41305, 40511, 41239},
         "position",
         {"3.000000", "6.000000", "3.000000"},
         "Item Trim -1"},
        {"OB_TRIMRIGHT",
         {41229, 40514, 41311, 40512, 41239},
         "end",
         {"3.000000", "10.000000", "3.000000"},
         "Item Trim -1"},
        {"OB_ADDSYNCPOINT",
         {41229, 40514, 40541, 41239},
         "snap",
         {"3.000000", "0.000000", "1.000000"},
         "Set Sync Point -1"},
    };
    expectEditsAtMouse("select items 1:1 2:1\nmouse 1:1 3\n", cases, {"1", "0", "1"});
}

TEST_F(CursorOrMouseEditsTest, InHoverModeWhatIsUnderTheMouseDecidesWhichItemsAreEdited) {
    const struct {
        const char* name;
        const char* lines;
        Numbers commands;
        Strings fadeIns;  // of 1:1, 1:2, 2:1
    } cases[] = {
        {"over a selected item: the whole selection",
         "select items 1:1 2:1\nmouse 1:1 3\n",
         {41229, 40514, 40509, 41239},
         {"3.000000", "0.000000", "1.000000"}},
        {"over a locked item: the selection",
         "set item 1:1 C_LOCK 1\nselect items 2:1\nmouse 1:1 3\n",
         {41229, 40514, 40509, 41239},
         {"0.000000", "0.000000", "1.000000"}},
        {"over a locked item, nothing selected: no edit",
         "set item 1:1 C_LOCK 1\nselect none\nmouse 1:1 3\n",
         {41229, 41239},
         {"0.000000", "0.000000", "0.000000"}},
        {"over empty space of a track: the selection",
         "select items 1:1\nmouse track 2 1\n",
         {41229, 40514, 40509, 41239},
         {"1.000000", "0.000000", "0.000000"}},
        {"over empty space, nothing selected: no edit",
         "select none\nmouse track 2 1\n",
         {41229, 41239},
         {"0.000000", "0.000000", "0.000000"}},
        {"away from the arrange view: the selection at the edit cursor",
         "select items 1:1\nmouse none\n",
         {41229, 40514, 40509, 41239},
         {"2.500000", "0.000000", "0.000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(true, std::string("cursor 2.5\n") + c.lines);
        const Strings selectedBefore = column("items", "selected");
        scenario("action OB_FADEIN\n");
        EXPECT_EQ(commands(), c.commands);
        EXPECT_EQ(column("items", "fadein"), c.fadeIns);
        EXPECT_EQ(newUndo(), Strings{"Item Fade -1"});
        EXPECT_EQ(cursor(), 2.5);
        EXPECT_EQ(column("items", "selected"), selectedBefore);
    }
}

TEST_F(CursorOrMouseEditsTest, TheMouseFindsItemsWhereverTheViewHasToScrollTo) {
    // Tall tracks and a late item: the view scrolls both ways before the mouse points at it.
    start(true,
          "track height=400\ntrack height=400\ntrack height=400\n"
          "item 5 100 104\n"
          "mouse 5:1 101.25\n");
    scenario("action OB_SPLIT\n");
    EXPECT_EQ(commands(), (Numbers{40746}));
    EXPECT_EQ(column("items", "position"),
              (Strings{"0.000000", "6.000000", "2.000000", "100.000000", "101.250000"}));
}

TEST_F(CursorOrMouseEditsTest, SplitTriesTheMouseThenTheTimeSelectionThenRazorEditsThenTheCursor) {
    const struct {
        const char* name;
        bool hoverMode;
        const char* lines;
        Numbers commands;
        Strings positions;  // every item afterwards, in track order
    } cases[] = {
        {"hover mode: at the mouse",
         true,
         "time-selection 1 3\nrazor 1 1 3\nmouse 2:1 5\n",
         {40746},
         {"0.000000", "6.000000", "2.000000", "5.000000"}},
        {"time selection before razor edits",
         false,
         "time-selection 1 3\nrazor 2 4 5\n",
         {40061},
         {"0.000000", "1.000000", "3.000000", "6.000000", "2.000000"}},
        {"razor edits: both ends",
         false,
         "razor 2 4 5\n",
         {},
         {"0.000000", "6.000000", "2.000000", "4.000000", "5.000000"}},
        {"razor edits on envelope lanes only: nothing",
         false,
         "envelope 2 Volume\nrazor 2 4 5 Volume\n",
         {},
         {"0.000000", "6.000000", "2.000000"}},
        {"at the cursor", false, "", {40759}, {"0.000000", "3.000000", "6.000000", "2.000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.hoverMode, std::string("select items 1:1\ncursor 3\n") + c.lines);
        scenario("action OB_SPLIT\n");
        EXPECT_EQ(commands(), c.commands);
        EXPECT_EQ(column("items", "position"), c.positions);
        EXPECT_EQ(newUndo(), Strings{"Split Items -1"});
    }
}

TEST_F(CursorOrMouseEditsTest, SplitAtTheCursorSelectsTheRightParts) {
    start(false, "select items 1:1\ncursor 3\n");
    scenario("action OB_SPLIT\n");
    EXPECT_EQ(column("items", "selected"), (Strings{"0", "1", "0", "0"}));
    // Nothing selected: with the host's default editing preference every item at the cursor is split,
    // whichever track is selected.
    start(false, "select none\nselect tracks 2\ncursor 3\n");
    scenario("action OB_SPLIT\n");
    EXPECT_EQ(commands(), (Numbers{40759}));
    EXPECT_EQ(column("items", "position"),
              (Strings{"0.000000", "3.000000", "6.000000", "2.000000", "3.000000"}));
    EXPECT_EQ(column("items", "selected"), (Strings{"0", "1", "0", "0", "1"}));
}

TEST_F(CursorOrMouseEditsTest, StretchMarkersTryTheMouseThenTheTimeSelectionThenRazorEditsThenTheCursor) {
    const struct {
        const char* name;
        bool hoverMode;
        const char* lines;
        Numbers commands;
        Strings markers;  // per take: 1:1, 1:2, 2:1
    } cases[] = {
        {"hover mode: at the mouse",
         true,
         "time-selection 1 3\nrazor 1 1 3\nmouse 2:1 5\n",
         {41848},
         {"0", "0", "1"}},
        {"time selection before razor edits",
         false,
         "time-selection 1 3\nrazor 2 4 5\n",
         {41843},
         {"2", "0", "0"}},
        // Razor edits reach every item under them, selected or not.
        {"razor edits", false, "razor 1 3 7\n", {}, {"1", "1", "0"}},
        {"at the cursor", false, "", {41842}, {"1", "0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.hoverMode, std::string("select items 1:1\ncursor 3\n") + c.lines);
        scenario("action OB_ADDSTRETCHMARKER\n");
        EXPECT_EQ(commands(), c.commands);
        EXPECT_EQ(column("takes", "stretch-markers"), c.markers);
        EXPECT_EQ(newUndo(), Strings{"Add Strech Marker -1"});
    }
}

TEST_F(CursorOrMouseEditsTest, PasteGoesToTheRazorStartAndLeavesTheEditCursorWhereItWas) {
    // 1:1 and 2:1 copied: 2:1 two seconds later and one track down. Track 2 is the destination.
    const struct {
        const char* name;
        const char* lines;
        Strings positions;  // items of tracks 2 and 3 afterwards
    } cases[] = {
        {"at the razor start, time selection ignored",
         "razor 2 13 15\nrazor 1 12 14\ntime-selection 5 6\n",
         {"2.000000", "12.000000", "14.000000"}},
        {"at the edit cursor without razor edits",
         "time-selection 5 6\n",
         {"2.000000", "3.000000", "5.000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(false, std::string("select items 1:1 2:1\ncopy\nselect tracks 2\ncursor 3\n") + c.lines);
        scenario("action OB_PASTE\n");
        EXPECT_EQ(commands(), (Numbers{42398}));
        EXPECT_EQ(newUndo(), Strings{"Paste Items -1"});
        EXPECT_EQ(cursor(), 3.0);
        const Strings positions = column("items", "position");
        EXPECT_EQ(Strings(positions.begin() + 2, positions.end()), c.positions);
        EXPECT_EQ(column("tracks", "items"), (Strings{"2", "2", "1"}));
        // The pasted copies are the new selection.
        const Strings selected = column("items", "selected");
        EXPECT_EQ(Strings(selected.begin() + 2, selected.end()), (Strings{"0", "1", "1"}));
    }
}

TEST_F(CursorOrMouseEditsTest, PasteInHoverModeGoesToTheMouse) {
    start(true, "item 1 20 21 offset=4 fadein=0.25\nselect items 1:3\ncopy\ncursor 3\nmouse track 2 12.5\n");
    scenario("action OB_PASTE\n");
    EXPECT_EQ(commands(), (Numbers{41221}));
    EXPECT_EQ(newUndo(), Strings{"Paste Items -1"});
    EXPECT_EQ(column("items", "position"),
              (Strings{"0.000000", "6.000000", "20.000000", "2.000000", "12.500000"}));
    EXPECT_EQ(column("items", "fadein")[4], "0.250000");
    EXPECT_EQ(column("takes", "offset")[4], "4.000000");
    // Nothing brings the edit cursor back from the end of what the host pasted.
    EXPECT_EQ(cursor(), 13.5);
}

TEST_F(CursorOrMouseEditsTest, MouseAndCopyLinesRejectWhatAUserCouldNotDo) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"mouse 1:1 5\n", "test.scenario:1: 1:1 does not span that time"},
        {"mouse 1:9\n", "test.scenario:1: no item 1:9"},
        {"mouse track 2 -1\n", "test.scenario:1: the arrange view starts at 0"},
        {"mouse over\n", "test.scenario:1: an item is TRACK:ITEM, not over"},
        {"select none\ncopy\n", "test.scenario:2: no item is selected to copy"},
    };
    start(false, "");
    for (const auto& c : cases) {
        try {
            scenario(c.line);
            ADD_FAILURE() << "no error for " << c.line;
        } catch (const owl::ScenarioError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace owltest
