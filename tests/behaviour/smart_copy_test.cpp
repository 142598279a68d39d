// The host's smart copy and cut (41383 / 41384): razor contents when any track has an area, else by
// the cursor context, the selected items cropped to the time selection when there is one.
#include <sstream>
#include <string>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

constexpr int kSmartCopy = 41383;
constexpr int kSmartCut = 41384;

class SmartCopyTest : public ScenarioFixture {
protected:
    void run(int command) { scenario("host-action " + std::to_string(command) + "\n"); }

    // Each clipboard entry as "track-offset@time-offset+length/take-offset".
    Strings clipboard() {
        Strings entries;
        for (const sim::ClipboardItem& entry : simHost().desktop.clipboard.items) {
            std::ostringstream text;
            text << entry.trackOffset << "@" << entry.timeOffset << "+" << entry.item->length << "/"
                 << entry.item->takes.at(0)->offset;
            entries.push_back(text.str());
        }
        return entries;
    }
    Strings items() {
        Strings spans;
        const Strings starts = column("items", "position");
        const Strings ends = column("items", "end");
        for (size_t i = 0; i < starts.size(); ++i) spans.push_back(starts[i] + "-" + ends[i]);
        return spans;
    }
};

TEST_F(SmartCopyTest, RazorAreasAreCopiedCroppedOrCutWhateverTheContext) {
    const std::string setUp =
        "track\ntrack\ntrack\nitem 1 0 6\nitem 3 2 8 selected=1\nrazor 1 2 4\nrazor 3 3 5\n"
        "time-selection 0 10\ncontext tracks\n";
    scenario(setUp);
    run(kSmartCopy);
    EXPECT_EQ(clipboard(), (Strings{"0@0+2/2", "2@1+2/1"}));
    EXPECT_EQ(items(), (Strings{"0.000000-6.000000", "2.000000-8.000000"}));
    EXPECT_EQ(column("razor", "start").size(), 2u);

    runText(setUp);
    run(kSmartCut);
    EXPECT_EQ(clipboard(), (Strings{"0@0+2/2", "2@1+2/1"}));
    EXPECT_EQ(items(),
              (Strings{"0.000000-2.000000", "4.000000-6.000000", "2.000000-3.000000", "5.000000-8.000000"}));
    EXPECT_TRUE(column("razor", "start").empty());
}

TEST_F(SmartCopyTest, SelectedItemsAreCroppedToTheTimeSelectionAndCutSkipsLockedOnes) {
    const std::string setUp =
        "track\ntrack\nitem 1 0 4 selected=1\nitem 2 2 6 selected=1\nitem 2 8 9 selected=1\nitem 1 5 6\n";
    const struct {
        const char* lines;
        int command;
        Strings clipboard;
        Strings items;
    } cases[] = {
        // The span starts at the time selection's start; an item outside it is not taken.
        {"time-selection 1 3\n",
         kSmartCopy,
         {"0@0+2/1", "1@1+1/0"},
         {"0.000000-4.000000", "5.000000-6.000000", "2.000000-6.000000", "8.000000-9.000000"}},
        {"time-selection 1 3\n",
         kSmartCut,
         {"0@0+2/1", "1@1+1/0"},
         {"0.000000-1.000000", "3.000000-4.000000", "5.000000-6.000000", "3.000000-6.000000",
          "8.000000-9.000000"}},
        {"time-selection 1 3\nset item 2:1 C_LOCK 1\n",
         kSmartCut,
         {"0@0+2/1"},
         {"0.000000-1.000000", "3.000000-4.000000", "5.000000-6.000000", "2.000000-6.000000",
          "8.000000-9.000000"}},
        // Without a time selection, the selected items whole.
        {"",
         kSmartCopy,
         {"0@0+4/0", "1@2+4/0", "1@8+1/0"},
         {"0.000000-4.000000", "5.000000-6.000000", "2.000000-6.000000", "8.000000-9.000000"}},
        {"", kSmartCut, {"0@0+4/0", "1@2+4/0", "1@8+1/0"}, {"5.000000-6.000000"}},
        // Nothing selected within the time selection: the clipboard stays as it was.
        {"time-selection 6.5 7\n",
         kSmartCut,
         {},
         {"0.000000-4.000000", "5.000000-6.000000", "2.000000-6.000000", "8.000000-9.000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lines) + std::to_string(c.command));
        runText(setUp + c.lines);
        run(c.command);
        EXPECT_EQ(clipboard(), c.clipboard);
        EXPECT_EQ(items(), c.items);
    }
}

TEST_F(SmartCopyTest, APasteInANewTabPutsTheCopiedPartsAtTheCursor) {
    scenario("track\ntrack\nitem 2 4 8 selected=1\ntime-selection 5 7\n");
    run(kSmartCopy);
    scenario("host-action 40859\ntrack\nselect tracks 1\ncursor 1\nhost-action 42398\n");
    EXPECT_EQ(items(), Strings{"1.000000-3.000000"});
    EXPECT_EQ(column("takes", "offset"), Strings{"1.000000"});
    EXPECT_EQ(column("projects", "tracks"), (Strings{"2", "1"}));
}

TEST_F(SmartCopyTest, TrackPanelsCopyOrCutTheSelectedTracksWhichPasteAsNewTracks) {
    const std::string setUp = "track a\ntrack b\ntrack c\nitem 2 0 1\nselect tracks 2 3\ncontext tracks\n";
    scenario(setUp);
    run(kSmartCopy);
    EXPECT_EQ(simHost().desktop.clipboard.tracks.size(), 2u);
    EXPECT_EQ(column("tracks", "name").size(), 3u);
    scenario("select tracks 1\nhost-action 42398\n");
    EXPECT_EQ(column("tracks", "name"), (Strings{"\"a\"", "\"b\"", "\"c\"", "\"b\"", "\"c\""}));
    EXPECT_EQ(column("tracks", "items"), (Strings{"0", "1", "0", "1", "0"}));
    EXPECT_EQ(column("tracks", "selected"), (Strings{"0", "1", "1", "0", "0"}));
    // The pasted tracks and items are new objects.
    const sim::Project& project = simHost().currentProject();
    EXPECT_NE(project.tracks[1]->guid, project.tracks[3]->guid);
    EXPECT_NE(project.tracks[1]->items[0]->guid, project.tracks[3]->items[0]->guid);

    runText(setUp);
    run(kSmartCut);
    EXPECT_EQ(column("tracks", "name"), Strings{"\"a\""});
    // With nothing selected nothing is cut.
    run(kSmartCut);
    EXPECT_EQ(column("tracks", "name"), Strings{"\"a\""});
    EXPECT_EQ(simHost().desktop.clipboard.tracks.size(), 2u);
}

TEST_F(SmartCopyTest, EnvelopesCopyOrCutThePointsInTheTimeSelectionOrTheSelectedPoints) {
    const std::string setUp =
        "track\nenvelope 1 Volume\npoint 1 Volume 1 0.5\npoint 1 Volume 2 0.6 selected=1\n"
        "point 1 Volume 3 0.7 selected=1\npoint 1 Volume 5 0.8\ncontext envelopes\n";
    const struct {
        const char* lines;
        int command;
        Strings clipboard;  // time:value
        Strings left;
    } cases[] = {
        {"select envelope 1 Volume\ntime-selection 1.5 3\n",
         kSmartCopy,
         {"0.5:0.6", "1.5:0.7"},
         {"1.000000", "2.000000", "3.000000", "5.000000"}},
        {"select envelope 1 Volume\ntime-selection 1.5 3\n",
         kSmartCut,
         {"0.5:0.6", "1.5:0.7"},
         {"1.000000", "5.000000"}},
        {"select envelope 1 Volume\n", kSmartCut, {"0:0.6", "1:0.7"}, {"1.000000", "5.000000"}},
        // Points on both edges are inside.
        {"select envelope 1 Volume\ntime-selection 2 3\n",
         kSmartCopy,
         {"0:0.6", "1:0.7"},
         {"1.000000", "2.000000", "3.000000", "5.000000"}},
        {"select envelope 1 Volume\ntime-selection 3.5 4\n",
         kSmartCut,
         {},
         {"1.000000", "2.000000", "3.000000", "5.000000"}},
        // No envelope selected: nothing.
        {"time-selection 1 5\n", kSmartCut, {}, {"1.000000", "2.000000", "3.000000", "5.000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lines) + std::to_string(c.command));
        runText(setUp + c.lines);
        run(c.command);
        Strings clipboard;
        for (const sim::EnvelopePoint& point : simHost().desktop.clipboard.points) {
            std::ostringstream text;
            text << point.time << ":" << point.value;
            clipboard.push_back(text.str());
        }
        EXPECT_EQ(clipboard, c.clipboard);
        EXPECT_EQ(column("envelope 1 Volume", "time"), c.left);
    }
}

}  // namespace
}  // namespace owltest
