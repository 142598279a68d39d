// The razor edit commands: moving and growing the razor edits by one track, stretch markers at their
// edges, and the auto split mode tick by tick.
#include "link_modes_fixture.h"

namespace owltest {
namespace {

// Razor texts as the tests write them: short, so that a verbatim copy is plain to see.
constexpr const char* kA = "1 2";
constexpr const char* kB = "5 6";

class RazorCommandsTest : public LinkModesTest {
protected:
    // Four tracks, the second a folder holding the third, with the given razor texts; the link modes
    // are all off so that only the command acts.
    void start(const Strings& texts) {
        scenario("new-project\ntrack\ntrack folder=1\ntrack folder=-1\ntrack\n");
        modes({});
        sim::Project& project = simHost().currentProject();
        for (size_t i = 0; i < texts.size(); ++i) project.tracks[i]->razorEdits = texts[i];
        m_undoBefore = undo().size();
    }

    Strings newUndo() {
        const Strings all = undo();
        return Strings(all.begin() + static_cast<long>(m_undoBefore), all.end());
    }

private:
    size_t m_undoBefore = 0;
};

TEST_F(RazorCommandsTest, MovesAndExpandsWalkEveryTrackAcrossFolders) {
    const struct {
        const char* action;
        Strings before;
        Strings after;
    } cases[] = {
        {"OB_RAZORUPONETRACK", {"", kA, kB, ""}, {kA, kB, "", ""}},
        {"OB_RAZORDOWNONETRACK", {kA, kB, "", ""}, {"", kA, kB, ""}},
        {"OB_RAZORDOWNONETRACK", {"", "", kA, ""}, {"", "", "", kA}},
        {"OB_EXPANDRAZORDOWN", {kA, "", "", ""}, {kA, kA, "", ""}},
        {"OB_EXPANDRAZORUP", {"", "", "", kA}, {"", "", kA, kA}},
        // Each track gets what its neighbour had before the command, in front of its own.
        {"OB_EXPANDRAZORUP", {kA, kB, "", ""}, {std::string(kB) + "," + kA, kB, "", ""}},
        {"OB_EXPANDRAZORDOWN", {kA, kB, "", ""}, {kA, std::string(kA) + "," + kB, kB, ""}},
        {"OB_EXPANDRAZORUP", {"", kA, kA, ""}, {kA, std::string(kA) + "," + kA, kA, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " on " + ::testing::PrintToString(c.before));
        start(c.before);
        scenario(std::string("action ") + c.action);
        EXPECT_EQ(razorTexts(), c.after);
        EXPECT_EQ(newUndo(), Strings{"Razor Edit 4"});
    }
}

TEST_F(RazorCommandsTest, AMoveThatWouldLeaveTheProjectIsRefusedWithoutAnUndoPoint) {
    const struct {
        const char* action;
        Strings before;
    } cases[] = {
        {"OB_RAZORUPONETRACK", {kA, kB, "", ""}},
        {"OB_RAZORDOWNONETRACK", {"", "", "", kA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        start(c.before);
        scenario(std::string("action ") + c.action);
        EXPECT_EQ(razorTexts(), c.before);
        EXPECT_TRUE(newUndo().empty());
    }
    // Moved up twice, areas on tracks 2 and 3 reach the top and stay there.
    start({"", kA, kB, ""});
    scenario("action OB_RAZORUPONETRACK\naction OB_RAZORUPONETRACK\n");
    EXPECT_EQ(razorTexts(), (Strings{kA, kB, "", ""}));
    EXPECT_EQ(newUndo(), Strings{"Razor Edit 4"});
}

TEST_F(RazorCommandsTest, WithoutTracksOrWithOneTheCommandsTouchNoAreaButMarkTheirUndoPoint) {
    for (const char* action :
         {"OB_RAZORUPONETRACK", "OB_RAZORDOWNONETRACK", "OB_EXPANDRAZORUP", "OB_EXPANDRAZORDOWN"}) {
        SCOPED_TRACE(action);
        start({});
        scenario("new-project\n");
        simHost().calls.clear();
        scenario(std::string("action ") + action);
        EXPECT_EQ(simHost().calls.count("GetSetMediaTrackInfo"), 0u);
        EXPECT_EQ(newUndo(), Strings{"Razor Edit 4"});

        start({});
        scenario("new-project\ntrack\n");
        scenario(std::string("action ") + action);
        EXPECT_EQ(razorTexts(), Strings{""});
        EXPECT_EQ(newUndo(), Strings{"Razor Edit 4"});
        EXPECT_TRUE(simHost().failures.empty());
    }
}

TEST_F(RazorCommandsTest, UndoAfterAMoveOrExpandPutsTheAreasBack) {
    for (const char* action : {"OB_RAZORUPONETRACK", "OB_EXPANDRAZORDOWN"}) {
        SCOPED_TRACE(action);
        start({});
        scenario(std::string("razor-text 2 \"") + kA + "\"\nrazor-text 4 \"" + kB + "\"\naction " + action +
                 "\n");
        EXPECT_NE(razorTexts(), (Strings{"", kA, "", kB}));
        scenario("undo\n");
        EXPECT_EQ(razorTexts(), (Strings{"", kA, "", kB}));
    }
}

TEST_F(RazorCommandsTest, StretchMarkersGoAtTheEdgesInTakeTime) {
    // Item 1:1 from 2 to 10 under an area from 4 to its end, 1:2 from 12 to 14 under one from its start
    // to 13: the edges that meet an item's own are within it.
    for (const double rate : {1.0, 2.0, 0.5}) {
        SCOPED_TRACE(rate);
        start({});
        const std::string r = std::to_string(rate);
        scenario("item 1 2 10 playrate=" + r + "\nitem 1 12 14 playrate=" + r +
                 "\nrazor 1 4 10\nrazor 1 12 13\n");
        scenario("action OB_ADDSTRETCH2RAZOR");
        const auto& items = simHost().currentProject().tracks[0]->items;
        std::vector<double> first;
        for (const auto& marker : items[0]->takes[0]->stretchMarkers) first.push_back(marker.position);
        std::vector<double> second;
        for (const auto& marker : items[1]->takes[0]->stretchMarkers) second.push_back(marker.position);
        EXPECT_EQ(first, (std::vector<double>{2.0 * rate, 8.0 * rate}));
        EXPECT_EQ(second, (std::vector<double>{0.0, 1.0 * rate}));
        EXPECT_EQ(newUndo(), Strings{"Add Stretch Markers -1"});
    }
}

TEST_F(RazorCommandsTest, StretchMarkersWithoutRazorEditsOrOnEnvelopeLanesAddNothing) {
    start({});
    scenario("item 1 0 10\naction OB_ADDSTRETCH2RAZOR\n");
    EXPECT_TRUE(newUndo().empty());
    scenario("envelope 1 Volume\nrazor 1 2 4 Volume\naction OB_ADDSTRETCH2RAZOR\n");
    EXPECT_TRUE(simHost().currentProject().tracks[0]->items[0]->takes[0]->stretchMarkers.empty());
    EXPECT_EQ(newUndo(), Strings{"Add Stretch Markers -1"});
}

TEST_F(RazorCommandsTest, AutoSplitSplitsOnceAtBothEdgesAndLeavesEnvelopeAreasAlone) {
    start({});
    scenario("item 1 0 10\nitem 2 0 10\nenvelope 2 Volume\naction OB_AUTOSPLITRAZOR\n");
    scenario("razor 1 2 5\nrazor 2 2 5 Volume\ntick\n");
    EXPECT_EQ(column("items", "position"), (Strings{"0.000000", "2.000000", "5.000000", "0.000000"}));
    const size_t items = column("items", "position").size();
    scenario("tick 3\n");
    EXPECT_EQ(column("items", "position").size(), items);
    // Moved, the area splits again where its edges now lie; no undo point is recorded.
    scenario("razor-text 1 \"6 8\"\ntick\n");
    EXPECT_EQ(column("items", "position"),
              (Strings{"0.000000", "2.000000", "5.000000", "6.000000", "8.000000", "0.000000"}));
    EXPECT_TRUE(newUndo().empty());
    // Switched off, it splits no more.
    scenario("action OB_AUTOSPLITRAZOR\nrazor-text 1 \"1 9\"\ntick\n");
    EXPECT_EQ(column("items", "position").size(), 6u);
}

}  // namespace
}  // namespace owltest
