// Reversing items with their fades, positional reverse over a time selection, razor areas or the
// selected items, resetting items, healing splits and packing items end to end.
#include <string>

#include "project/project.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class ItemRearrangeTest : public ScenarioFixture {};

TEST_F(ItemRearrangeTest, ReverseFadesWithItemSwapsTheFadesAndReversesTheTake) {
    scenario(
        "track\n"
        "item 1 0 3 name=a offset=2 length=10 fadein=1 fadein-shape=2 fadeout-auto=0.5\n"
        "item 1 5 6 name=b fadein=1\n"
        "select items 1:1\n"
        "action OB_REVERSE01\n");
    EXPECT_EQ(column("items", "fadein"), (Strings{"0.000000", "1.000000"}));
    EXPECT_EQ(column("items", "fadeout"), (Strings{"1.000000", "0.000000"}));
    EXPECT_EQ(column("items", "fadeout-shape"), (Strings{"2", "0"}));
    EXPECT_EQ(column("items", "fadein-auto"), (Strings{"0.500000", "-1.000000"}));
    // The missing automatic fade-in leaves no automatic fade-out.
    EXPECT_LE(std::stod(column("items", "fadeout-auto").at(0)), 0.0);
    EXPECT_EQ(column("takes", "reverse"), (Strings{"1", "0"}));
    // The take played 2..5 s of a 10 s source; backwards that is 5..8 s from the source's end.
    EXPECT_EQ(column("takes", "offset"), (Strings{"5.000000", "0.000000"}));
    EXPECT_EQ(undo(), (Strings{"Reverse Fades with Item -1"}));
    EXPECT_EQ(commands(), (std::vector<int>{41051}));
}

TEST_F(ItemRearrangeTest, ReverseFormsSwapTheFadesEachInItsOwnWay) {
    // The item [2, 5] has a fade-in, an automatic fade-out, curves, and no automatic fade-in (-1).
    const struct {
        const char* range;
        const char* action;
        const char* fadeoutAuto;  // where the missing automatic fade-in went
    } cases[] = {
        // Through the item's setters, which write no length below 0.
        {"select items 1:1\n", "OB_REVERSE01", "0.000000"},
        {"select items 1:1\n", "OB_REVERSE", "0.000000"},
        // Exchanged as the host holds them.
        {"time-selection 0 10\n", "OB_REVERSE", "-1.000000"},
        {"razor 1 0 10\n", "OB_REVERSE", "-1.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.range) + c.action);
        scenario(
            "new-project\ntrack\n"
            "item 1 2 5 fadein=1 fadein-shape=2 fadeout-auto=0.5 fadeout-shape=5\n"
            "set item 1:1 D_FADEINDIR 0.25\nset item 1:1 D_FADEOUTDIR -0.75\n" +
            std::string(c.range) + "action " + c.action + "\n");
        EXPECT_EQ(column("items", "fadein"), (Strings{"0.000000"}));
        EXPECT_EQ(column("items", "fadeout"), (Strings{"1.000000"}));
        EXPECT_EQ(column("items", "fadein-auto"), (Strings{"0.500000"}));
        EXPECT_EQ(column("items", "fadeout-auto"), (Strings{c.fadeoutAuto}));
        EXPECT_EQ(column("items", "fadein-shape"), (Strings{"5"}));
        EXPECT_EQ(column("items", "fadeout-shape"), (Strings{"2"}));
        const sim::Item& item = *simHost().currentProject().tracks[0]->items[0];
        EXPECT_EQ(item.fadeIn.direction, -0.75);
        EXPECT_EQ(item.fadeOut.direction, 0.25);
        EXPECT_EQ(column("takes", "reverse"), (Strings{"1"}));
    }
}

TEST_F(ItemRearrangeTest, ReverseFadesWithItemTwiceRestoresTheItem) {
    scenario(
        "track\nitem 1 0 3 offset=2 length=10 fadein=1\nselect items 1:1\n"
        "action OB_REVERSE01\naction OB_REVERSE01\n");
    EXPECT_EQ(column("items", "fadein"), (Strings{"1.000000"}));
    EXPECT_EQ(column("takes", "reverse"), (Strings{"0"}));
    EXPECT_EQ(column("takes", "offset"), (Strings{"2.000000"}));
}

TEST_F(ItemRearrangeTest, ReverseCommandsWithNothingToWorkOnChangeNothing) {
    for (const char* action : {"OB_REVERSE01", "OB_REVERSE", "OB_REMOVEEMPTY"}) {
        SCOPED_TRACE(action);
        scenario(std::string("new-project\ntrack\nitem 1 2 3 fadein=1\naction ") + action + "\n");
        EXPECT_EQ(column("items", "position"), (Strings{"2.000000"}));
        EXPECT_EQ(column("items", "fadein"), (Strings{"1.000000"}));
        EXPECT_EQ(column("takes", "reverse"), (Strings{"0"}));
        EXPECT_TRUE(undo().empty());
        EXPECT_TRUE(commands().empty());
    }
}

TEST_F(ItemRearrangeTest, PositionalReverseOfSelectedItemsMirrorsThemWithinTheirBounds) {
    scenario(
        "track\ntrack\n"
        "item 1 0 1 name=a fadein=0.25\n"
        "item 2 2 4 name=b\n"
        "item 2 6 7 name=c\n"
        "select items 1:1 2:1\n"
        "action OB_REVERSE\n");
    EXPECT_EQ(column("takes", "name"), (Strings{"\"a\"", "\"b\"", "\"c\""}));
    EXPECT_EQ(column("items", "position"), (Strings{"3.000000", "0.000000", "6.000000"}));
    EXPECT_EQ(column("items", "end"), (Strings{"4.000000", "2.000000", "7.000000"}));
    EXPECT_EQ(column("items", "fadeout"), (Strings{"0.250000", "0.000000", "0.000000"}));
    EXPECT_EQ(column("takes", "reverse"), (Strings{"1", "1", "0"}));
    // The moves and the reverse are one undo point.
    EXPECT_EQ(undo(), (Strings{"Reverse Fades with Item -1"}));
    EXPECT_EQ(commands(), (std::vector<int>{41051}));
}

TEST_F(ItemRearrangeTest, PositionalReverseOverATimeSelectionMirrorsThePiecesInside) {
    scenario(
        "track\ntrack\ntrack\n"
        "item 1 12 13 name=inside fadein=0.5\n"
        "item 1 30 31 name=elsewhere\n"
        "item 2 8 15 name=left\n"
        "item 3 18 25 name=right\n"
        "item 3 2 5 name=before\n"
        "razor 3 2 5\n"  // the time selection comes first
        "select items 1:2\n"
        "time-selection 10 20\n"
        "action OB_REVERSE\n");
    EXPECT_EQ(column("takes", "name"), (Strings{"\"inside\"", "\"elsewhere\"", "\"left\"", "\"left\"",
                                                "\"before\"", "\"right\"", "\"right\""}));
    EXPECT_EQ(column("items", "position"), (Strings{"17.000000", "30.000000", "8.000000", "15.000000",
                                                    "2.000000", "10.000000", "20.000000"}));
    EXPECT_EQ(column("items", "end"), (Strings{"18.000000", "31.000000", "10.000000", "20.000000", "5.000000",
                                               "12.000000", "25.000000"}));
    EXPECT_EQ(column("items", "fadeout"),
              (Strings{"0.500000", "0.000000", "0.000000", "0.000000", "0.000000", "0.000000", "0.000000"}));
    EXPECT_EQ(column("takes", "reverse"), (Strings{"1", "0", "0", "1", "0", "1", "0"}));
    EXPECT_EQ(column("items", "selected"), (Strings{"1", "0", "0", "1", "0", "1", "0"}));
    EXPECT_EQ(undo(), (Strings{"Positional Reverse -1"}));
    EXPECT_EQ(commands(), (std::vector<int>{40289, 40717, 40061, 41051}));
}

TEST_F(ItemRearrangeTest, PositionalReverseOverARazorAreaReversesOnlyTheMarkedMaterial) {
    scenario(
        "track\ntrack\ntrack\n"
        "item 1 4 10 name=long fadein=0.5 fadeout=0.5\n"
        "item 2 5.5 6.5 name=short fadein=0.2\n"
        "item 3 0 1 name=elsewhere\n"
        "select items 3:1\n"
        "razor 1 5 8\nrazor 2 5 8\n"
        "action OB_REVERSE\n");
    EXPECT_EQ(column("takes", "name"),
              (Strings{"\"long\"", "\"long\"", "\"long\"", "\"short\"", "\"elsewhere\""}));
    EXPECT_EQ(column("items", "position"),
              (Strings{"4.000000", "5.000000", "8.000000", "6.500000", "0.000000"}));
    EXPECT_EQ(column("items", "end"), (Strings{"5.000000", "8.000000", "10.000000", "7.500000", "1.000000"}));
    EXPECT_EQ(column("items", "fadein"),
              (Strings{"0.500000", "0.000000", "0.000000", "0.000000", "0.000000"}));
    EXPECT_EQ(column("items", "fadeout"),
              (Strings{"0.000000", "0.000000", "0.500000", "0.200000", "0.000000"}));
    // Items selected elsewhere are neither reversed nor left selected.
    EXPECT_EQ(column("takes", "reverse"), (Strings{"0", "1", "0", "1", "0"}));
    EXPECT_EQ(column("items", "selected"), (Strings{"0", "1", "0", "1", "0"}));
    EXPECT_EQ(undo(), (Strings{"Positional Reverse -1"}));
    EXPECT_EQ(commands(), (std::vector<int>{41051}));
}

TEST_F(ItemRearrangeTest, PositionalReverseOverTwoRazorAreasOnOneItemReversesOnlyThePiecesInThem) {
    scenario("track\nitem 1 0 10\nrazor 1 2 3\nrazor 1 5 6\naction OB_REVERSE\n");
    EXPECT_EQ(column("items", "position"),
              (Strings{"0.000000", "2.000000", "3.000000", "5.000000", "6.000000"}));
    EXPECT_EQ(column("takes", "reverse"), (Strings{"0", "1", "0", "1", "0"}));
    EXPECT_EQ(undo(), (Strings{"Positional Reverse -1"}));
}

TEST_F(ItemRearrangeTest, ResetRemovesRateChangesPitchStretchMarkersAndFadesOfTheSelectedItems) {
    scenario(
        "track\n"
        "item 1 0 2 playrate=2 fadein=0.5 fadeout=0.5 fadeout-auto=0.25\n"
        "item 1 10 11 playrate=2 fadein=0.5\n"
        "set take 1:1 D_PITCH 3\n"
        "select items 1:1\n");
    sim::Take& take = *simHost().currentProject().tracks[0]->items[0]->takes[0];
    ASSERT_GE(sim::addStretchMarker(take, 0.5, nullptr), 0);
    ASSERT_GE(sim::addStretchMarker(take, 1.5, nullptr), 0);
    scenario("action OB_ITEMRESET\n");
    EXPECT_EQ(column("takes", "playrate"), (Strings{"1.000000", "2.000000"}));
    // At its own rate the same material lasts twice as long.
    EXPECT_EQ(column("items", "length"), (Strings{"4.000000", "1.000000"}));
    EXPECT_EQ(column("takes", "pitch"), (Strings{"0.000000", "0.000000"}));
    EXPECT_EQ(column("takes", "stretch-markers"), (Strings{"0", "0"}));
    EXPECT_EQ(column("items", "fadein"), (Strings{"0.000000", "0.500000"}));
    EXPECT_EQ(column("items", "fadeout"), (Strings{"0.000000", "0.000000"}));
    EXPECT_EQ(column("items", "fadeout-auto"), (Strings{"-1.000000", "-1.000000"}));
    EXPECT_EQ(undo(), (Strings{"Reset Items -1"}));
    EXPECT_EQ(commands(), (std::vector<int>{40652, 40653, 41844, 41193}));
}

TEST_F(ItemRearrangeTest, HealMergesSplitsOnEveryTrackAndRestoresTheSelection) {
    scenario(
        "track\ntrack\n"
        // Three pieces of one source, on a track with a selected item.
        "item 1 0 1 name=a length=6\nitem 1 1 3 name=a offset=1 length=6\nitem 1 3 6 name=a offset=3 "
        "length=6\n"
        "item 1 8 9 name=x\n"
        // Pieces that do not continue each other: a gap, a jump in the source, another rate.
        "item 2 0 1 name=b length=9\nitem 2 1.5 2 name=b offset=1.5 length=9\n"
        "item 2 4 5 name=b length=9\nitem 2 5 6 name=b offset=3 length=9\n"
        "item 2 7 8 name=b offset=7 length=9\nitem 2 8 8.5 name=b offset=8 playrate=2 length=9\n"
        // Two pieces of another source: the healed item keeps the first piece's place.
        "item 2 10 11 name=c length=2 fadein=0.1\nitem 2 11 12 name=c offset=1 length=2 fadeout=0.2\n"
        "select items 1:4 2:8\n"
        "action OB_HEALALLITEMS\n");
    EXPECT_EQ(column("takes", "name"),
              (Strings{"\"a\"", "\"x\"", "\"b\"", "\"b\"", "\"b\"", "\"b\"", "\"b\"", "\"b\"", "\"c\""}));
    EXPECT_EQ(column("items", "position"),
              (Strings{"0.000000", "8.000000", "0.000000", "1.500000", "4.000000", "5.000000", "7.000000",
                       "8.000000", "10.000000"}));
    EXPECT_EQ(column("items", "end"), (Strings{"6.000000", "9.000000", "1.000000", "2.000000", "5.000000",
                                               "6.000000", "8.000000", "8.500000", "12.000000"}));
    EXPECT_EQ(column("items", "fadein"), (Strings{"0.000000", "0.000000", "0.000000", "0.000000", "0.000000",
                                                  "0.000000", "0.000000", "0.000000", "0.100000"}));
    EXPECT_EQ(column("items", "fadeout").back(), "0.200000");
    // The selected second piece of "c" went into the first, which is selected in its place.
    EXPECT_EQ(column("items", "selected"), (Strings{"0", "1", "0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(undo(), (Strings{"OB Heal All items in Project -1"}));
    EXPECT_EQ(commands(), (std::vector<int>{40548}));
}

TEST_F(ItemRearrangeTest, HealSelectsTheItemThatAbsorbedASelectedPieceNotAnItemOverlappingIt) {
    const struct {
        const char* items;
        Strings names;
        Strings selected;
    } cases[] = {
        // An unrelated item starts inside the absorbing item, after the selected piece's start.
        {"item 1 0 5 name=a length=10\nitem 1 5 10 name=a offset=5 length=10\nitem 1 6 7 name=other\n",
         {"\"a\"", "\"other\""},
         {"1", "0"}},
        // A locked item of another source covers the selected piece, and starts after the absorber.
        {"item 1 0 5 name=a length=10\nitem 1 1 20 name=other lock=1\nitem 1 5 10 name=a offset=5 "
         "length=10\n",
         {"\"a\"", "\"other\""},
         {"1", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        scenario(std::string("new-project\ntrack\n") + c.items);
        // The piece [5, 10] is selected, wherever it lies in the track's order.
        const Strings ends = column("items", "end");
        for (size_t i = 0; i < ends.size(); ++i) {
            if (ends[i] == "10.000000") scenario("select items 1:" + std::to_string(i + 1) + "\n");
        }
        ASSERT_EQ(column("items", "selected").size(), 3u);
        scenario("action OB_HEALALLITEMS\n");
        EXPECT_EQ(column("takes", "name"), c.names);
        EXPECT_EQ(column("items", "position").at(0), "0.000000");
        EXPECT_EQ(column("items", "end").at(0), "10.000000");
        EXPECT_EQ(column("items", "selected"), c.selected);
    }
}

TEST_F(ItemRearrangeTest, RemoveEmptySpaceLaysTheSelectedItemsEndToEnd) {
    const struct {
        const char* items;
        const char* selection;
        Strings positions;  // in `print items` order after the command
        Strings ends;
    } cases[] = {
        {"track\nitem 1 0 1\nitem 1 3 5\nitem 1 10 11\n",
         "1:1 1:2 1:3",
         {"0.000000", "1.000000", "3.000000"},
         {"1.000000", "3.000000", "4.000000"}},
        // Selected items of a later track follow those of an earlier one; unselected ones stay.
        {"track\ntrack\nitem 1 2 3\nitem 1 5 6\nitem 1 7 9\nitem 2 0 1\n",
         "1:1 1:2 2:1",
         {"2.000000", "3.000000", "7.000000", "4.000000"},
         {"3.000000", "4.000000", "9.000000", "5.000000"}},
        // Overlapping items are pulled apart.
        {"track\nitem 1 1 3\nitem 1 2 3\n", "1:1 1:2", {"1.000000", "3.000000"}, {"3.000000", "4.000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        scenario(std::string("new-project\n") + c.items + "select items " + c.selection + "\n");
        const size_t before = undo().size();
        scenario("action OB_REMOVEEMPTY\n");
        EXPECT_EQ(column("items", "position"), c.positions);
        EXPECT_EQ(column("items", "end"), c.ends);
        ASSERT_EQ(undo().size(), before + 1);
        EXPECT_EQ(undo().back(), "Remove Empty Space between Items -1");
        EXPECT_TRUE(commands().empty());
    }
}

}  // namespace
}  // namespace owltest

namespace owltest {
namespace {

class ItemRearrangeUndoTest : public ScenarioFixture {};

TEST_F(ItemRearrangeUndoTest, UndoingEachCommandRestoresTheProject) {
    const struct {
        const char* setup;
        const char* action;
    } cases[] = {
        {"select items 1:1 2:1\n", "OB_REVERSE01"},       {"select items 1:1 2:1\n", "OB_REVERSE"},
        {"time-selection 0.5 2.5\n", "OB_REVERSE"},       {"razor 2 1 1.5\nselect items 1:3\n", "OB_REVERSE"},
        {"select items 1:1 2:1\n", "OB_ITEMRESET"},       {"select items 1:3\n", "OB_HEALALLITEMS"},
        {"select items 1:1 1:3 2:1\n", "OB_REMOVEEMPTY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setup) + c.action);
        scenario(std::string("new-project\ntrack\ntrack\n"
                             "item 1 0 1 name=a length=4 fadein=0.25\nitem 1 1 2 name=a offset=1 length=4\n"
                             "item 1 4 5 name=b playrate=2\n"
                             "item 2 0.5 3 name=c fadeout=0.5 playrate=0.5\n") +
                 c.setup);
        const std::string before = scenario("print items\nprint takes\n");
        scenario(std::string("action ") + c.action + "\n");
        ASSERT_NE(scenario("print items\nprint takes\n"), before);
        scenario("undo\n");
        EXPECT_EQ(scenario("print items\nprint takes\n"), before);
    }
}

}  // namespace
}  // namespace owltest
