// Conforming to a picture change: time inserted or removed on all or the selected tracks over the
// time selection, or on each razor area's track.
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class ConformTest : public ScenarioFixture {
protected:
    // "position-end" per item, track by track.
    Strings spans() {
        const Strings positions = column("items", "position"), ends = column("items", "end");
        Strings spans;
        for (size_t i = 0; i < positions.size(); ++i) spans.push_back(positions[i] + "-" + ends[i]);
        return spans;
    }
    Strings itemCounts() { return column("tracks", "items"); }
};

TEST_F(ConformTest, RemoveCutsTheRangeOutOfEveryUnlockedItemAndPullsTheRestEarlier) {
    scenario(
        "track\ntrack\ntrack\ntrack\ntrack\ntrack\ntrack\ntrack\n"
        "item 1 0 2\n"         // ends at start: untouched
        "item 2 3 4\n"         // inside: deleted
        "item 3 4 7\n"         // across the end: its part after the end lands at start
        "item 4 1 6\n"         // across both: the middle goes
        "item 5 5 8\n"         // starts at the end: moves to start
        "item 6 1 3\n"         // across the start: its part before start stays
        "item 7 3 9 lock=1\n"  // locked: stays whole
        "item 8 6 7\n"         // after: moves earlier by the range
        "time-selection 2 5\n"
        "action OB_CONFORMremove\n");
    EXPECT_EQ(itemCounts(), (Strings{"1", "0", "1", "2", "1", "1", "1", "1"}));
    EXPECT_EQ(spans(),
              (Strings{"0.000000-2.000000", "2.000000-4.000000", "1.000000-2.000000", "2.000000-3.000000",
                       "2.000000-5.000000", "1.000000-2.000000", "3.000000-9.000000", "3.000000-4.000000"}));
    // Moved parts keep their material: track 3's piece plays from 1 s into its source, track 4's
    // right piece from 4 s.
    EXPECT_EQ(column("takes", "offset"), (Strings{"0.000000", "1.000000", "0.000000", "4.000000", "0.000000",
                                                  "0.000000", "0.000000", "0.000000"}));
    EXPECT_EQ(column("project", "time-start"), (Strings{"2.000000"}));
    EXPECT_EQ(undo(), (Strings{"CONFORM Remove Time -1"}));
}

TEST_F(ConformTest, RemoveVisitsEveryItemOfACrowdedTrack) {
    // Items crossing, inside and after the range on one track, so that splits and deletions shift
    // the indexes of the items still to be visited.
    scenario(
        "track\n"
        "item 1 0 3\nitem 1 3.5 4\nitem 1 4 6\nitem 1 6 7\nitem 1 8 9\n"
        "time-selection 2 5\n"
        "action OB_CONFORMremove\n");
    EXPECT_EQ(spans(),
              (Strings{"0.000000-2.000000", "2.000000-3.000000", "3.000000-4.000000", "5.000000-6.000000"}));
}

TEST_F(ConformTest, InsertUsesTheTimeSelectionBeforeRazorAreas) {
    scenario(
        "track\ntrack\ntrack\ntrack\n"
        "item 1 0 4\n"         // crosses start: split, its right part starts at end
        "item 2 3 4\n"         // after start: moves by the range
        "item 3 3 4 lock=1\n"  // locked
        "item 4 0 1\n"         // before start
        "razor 4 0 1\n"
        "time-selection 2 5\n"
        "action OB_CONFORMinsert\n");
    EXPECT_EQ(spans(), (Strings{"0.000000-2.000000", "5.000000-7.000000", "6.000000-7.000000",
                                "3.000000-4.000000", "0.000000-1.000000"}));
    EXPECT_EQ(column("takes", "offset"),
              (Strings{"0.000000", "2.000000", "0.000000", "0.000000", "0.000000"}));
    EXPECT_EQ(column("razor", "start"), (Strings{"0.000000"}));
    EXPECT_EQ(undo(), (Strings{"CONFORM Insert Time -1"}));
}

TEST_F(ConformTest, SelectedVariantsUseTheSelectedTracksForATimeSelectionOnly) {
    const struct {
        const char* action;
        const char* setup;
        Strings spans;
    } cases[] = {
        {"OB_CONFORMinsertSELECTED",
         "time-selection 1 2\n",
         {"3.000000-4.000000", "4.000000-5.000000", "3.000000-4.000000"}},
        {"OB_CONFORMremoveSELECTED",
         "time-selection 1 2\n",
         {"3.000000-4.000000", "2.000000-3.000000", "3.000000-4.000000"}},
        // Without a time selection each razor area's track conforms, selected or not.
        {"OB_CONFORMinsertSELECTED",
         "razor 1 1 2\nrazor 3 0 1\n",
         {"4.000000-5.000000", "3.000000-4.000000", "4.000000-5.000000"}},
        {"OB_CONFORMremoveSELECTED",
         "razor 1 1 2\nrazor 3 0 1\n",
         {"2.000000-3.000000", "3.000000-4.000000", "2.000000-3.000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.setup);
        scenario("new-project\ntrack\ntrack selected=1\ntrack\nitem 1 3 4\nitem 2 3 4\nitem 3 3 4\n" +
                 std::string(c.setup) + "action " + c.action + "\n");
        EXPECT_EQ(spans(), c.spans);
    }
}

TEST_F(ConformTest, TwoAreasOfOneTrackEachConformWithTheirOwnBounds) {
    const struct {
        const char* action;
        Strings spans;
    } cases[] = {
        {"OB_CONFORMinsert", {"8.000000-9.000000"}},
        {"OB_CONFORMremove", {"4.000000-5.000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        scenario("new-project\ntrack\nitem 1 6 7\nrazor 1 1 2\nrazor 1 4 5\naction " + std::string(c.action) +
                 "\n");
        EXPECT_EQ(spans(), c.spans);
        // The areas themselves stay as they were.
        EXPECT_EQ(column("razor", "start").size(), 2u);
    }
}

TEST_F(ConformTest, WithoutATimeSelectionOrRazorAreasNothingMovesButTheUndoPointIsRecorded) {
    scenario("track\nitem 1 3 4\naction OB_CONFORMinsert\naction OB_CONFORMremoveSELECTED\n");
    EXPECT_EQ(spans(), (Strings{"3.000000-4.000000"}));
    EXPECT_EQ(undo(), (Strings{"CONFORM Insert Time -1", "CONFORM Remove Time -1"}));
}

TEST_F(ConformTest, UndoPutsTheConformedItemsBack) {
    scenario("track\nitem 1 1 6\ntime-selection 2 5\naction OB_CONFORMremove\nundo\n");
    EXPECT_EQ(spans(), (Strings{"1.000000-6.000000"}));
}

}  // namespace
}  // namespace owltest
