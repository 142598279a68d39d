// Access by number to a project's items and tracks, through the host functions the extension calls,
// while selection and structure changes interleave with the questions; and row positions of tracks
// whose heights are far beyond any screen.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/host_signatures.h"
#include "project/arrange_view.h"
#include "project/handle.h"
#include "project/project.h"
#include "support/host_call.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

// The answers worked out from the model directly, without the project's index.
struct Expected {
    std::vector<sim::Item*> items;
    std::vector<sim::Item*> selectedItems;
    std::vector<sim::Track*> selectedTracks;
    std::vector<int> depths;
    std::vector<sim::Track*> parents;
};

Expected worked(const sim::Project& project) {
    Expected expected;
    int depth = 0;
    for (size_t t = 0; t < project.tracks.size(); ++t) {
        sim::Track* track = project.tracks[t].get();
        expected.depths.push_back(depth);
        sim::Track* parent = nullptr;
        for (size_t before = t; before-- > 0 && depth > 0;) {
            sim::Track* candidate = project.tracks[before].get();
            if (expected.depths[before] == depth - 1 && candidate->folderDepth > 0) {
                parent = candidate;
                break;
            }
        }
        expected.parents.push_back(parent);
        depth = track->folderDepth > 0 ? depth + 1 : std::max(0, depth + track->folderDepth);
        if (track->selected) expected.selectedTracks.push_back(track);
        for (const auto& item : track->items) {
            expected.items.push_back(item.get());
            if (item->selected) expected.selectedItems.push_back(item.get());
        }
    }
    return expected;
}

// One case: a project, then steps, each of one or more changes (separated by ';') made one after the
// other, with every question asked after each step; then the selected items ("T@POSITION") and the
// track depths it ends with.
struct IndexCase {
    const char* name;
    const char* project;
    std::vector<const char*> steps;
    const char* selectedItems;
    const char* selectedTracks;
    const char* depths;
};

void PrintTo(const IndexCase& c, std::ostream* out) {
    *out << c.name;
}

const char* const kFolders =
    "track A folder=1\n"
    "item 1 0 1\n"
    "item 1 2 3\n"
    "item 1 4 5\n"
    "track B\n"
    "item 2 0 1\n"
    "item 2 1 2\n"
    "track C folder=-1\n"
    "item 3 0 1\n"
    "track D\n"
    "item 4 3 4\n";

const std::vector<IndexCase> kCases = {
    {"a selected item moves before others",
     kFolders,
     {"select 1:3", "select 2:1", "move 1:3 0.5"},
     "1@0.5 2@0",
     "",
     "0 1 1 0"},
    {"an unselected item moves past selected ones",
     kFolders,
     {"select 1:2", "select 1:3", "move 1:1 5", "select 1:3"},
     "1@2 1@4 1@5",
     "",
     "0 1 1 0"},
    {"position changes that keep the place",
     kFolders,
     {"select 1:2", "move 1:2 2.5", "move 1:2 3.9; select 1:1"},
     "1@0 1@3.9",
     "",
     "0 1 1 0"},
    {"an item moves onto an equal position",
     kFolders,
     {"move 1:1 2", "select 1:2", "move 1:3 2; select 1:3"},
     "1@2 1@2",
     "",
     "0 1 1 0"},
    {"folder changes between selection changes",
     kFolders,
     {"select track 2", "folder 2 1", "select track 4; select 3:1", "select 4:1"},
     "3@0 4@3",
     "2 4",
     "0 1 2 1"},
    {"items and tracks come and go while selected",
     kFolders,
     {"select 2:2", "add item 2 0.5 0.7", "delete 2:1", "add track", "select track 5", "delete track 1"},
     "1@1",
     "4",
     "0 0 0 0"},
    {"select all, split, unselect, move alone",
     kFolders,
     {"all items 1", "split 1:1 0.5", "unselect 4:1", "move 3:1 10", "unselect 1:2; move 1:2 9"},
     "1@0 1@2 1@4 2@0 2@1 3@10",
     "",
     "0 1 1 0"},
    {"only one track, items moved far both ways",
     kFolders,
     {"only track 3", "move 1:1 100", "move 1:3 0.1", "select 1:1; move 1:1 50", "folder 4 1"},
     "1@50",
     "3",
     "0 1 1 0"},
    {"the selection unselected from its end, then from its start",
     kFolders,
     {"all items 1", "unselect 4:1", "unselect 3:1", "unselect 2:2", "unselect 1:1", "select 4:1"},
     "1@2 1@4 2@0 4@3",
     "",
     "0 1 1 0"},
    {"selection changes with no question between",
     kFolders,
     {"select 1:1; select 2:2; unselect 1:1; select track 1; move 2:2 0.5; select 4:1"},
     "2@0.5 4@3",
     "1",
     "0 1 1 0"},
};

class ProjectIndexTest : public ScenarioFixture, public ::testing::WithParamInterface<IndexCase> {
protected:
    template <class Tag, class... Args>
    auto call(Args... args) {
        return callHost<Tag>(simHost(), args...);
    }

    sim::Project& project() { return simHost().currentProject(); }
    MediaTrack* track(int number) { return call<GetTrack>(static_cast<ReaProject*>(nullptr), number - 1); }
    // "T:I", numbered as a user counts them.
    MediaItem* item(const std::string& ref) {
        const size_t colon = ref.find(':');
        return call<GetTrackMediaItem>(track(std::stoi(ref.substr(0, colon))),
                                       std::stoi(ref.substr(colon + 1)) - 1);
    }

    void change(const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        ASSERT_FALSE(words.empty());
        const std::string& verb = words[0];
        if (verb == "select" || verb == "unselect") {
            if (words[1] == "track")
                call<SetTrackSelected>(track(std::stoi(words[2])), verb == "select");
            else
                call<SetMediaItemSelected>(item(words[1]), verb == "select");
        } else if (verb == "move") {
            EXPECT_TRUE(call<SetMediaItemInfo_Value>(item(words[1]), "D_POSITION", std::stod(words[2])));
        } else if (verb == "only") {
            call<SetOnlyTrackSelected>(track(std::stoi(words[2])));
        } else if (verb == "folder") {
            call<SetMediaTrackInfo_Value>(track(std::stoi(words[1])), "I_FOLDERDEPTH", std::stod(words[2]));
        } else if (verb == "all") {
            call<SelectAllMediaItems>(static_cast<ReaProject*>(nullptr), words[2] == "1");
        } else if (verb == "split") {
            EXPECT_NE(call<SplitMediaItem>(item(words[1]), std::stod(words[2])), nullptr);
        } else if (verb == "delete" && words[1] == "track") {
            project().deleteTrack(*project().tracks[static_cast<size_t>(std::stoi(words[2]) - 1)]);
        } else if (verb == "delete") {
            MediaItem* it = item(words[1]);
            EXPECT_TRUE(call<DeleteTrackMediaItem>(call<GetMediaItem_Track>(it), it));
        } else if (verb == "add") {
            scenario(text.substr(4) + "\n");  // "track" or "item T START END"
        } else {
            FAIL() << "unknown change: " << text;
        }
    }

    void checkStructure(const Expected& expected) {
        auto* proj = static_cast<ReaProject*>(nullptr);
        ASSERT_EQ(call<CountMediaItems>(proj), static_cast<int>(expected.items.size()));
        for (size_t i = 0; i < expected.items.size(); ++i) {
            EXPECT_EQ(call<GetMediaItem>(proj, static_cast<int>(i)),
                      sim::handle<MediaItem>(expected.items[i]))
                << "item " << i;
        }
        EXPECT_EQ(call<GetMediaItem>(proj, static_cast<int>(expected.items.size())), nullptr);
        for (size_t t = 0; t < expected.depths.size(); ++t) {
            MediaTrack* tr = track(static_cast<int>(t) + 1);
            EXPECT_EQ(call<GetTrackDepth>(tr), expected.depths[t]) << "track " << t + 1;
            EXPECT_EQ(call<GetParentTrack>(tr), sim::handle<MediaTrack>(expected.parents[t]))
                << "track " << t + 1;
            EXPECT_EQ(call<GetMediaTrackInfo_Value>(tr, "IP_TRACKNUMBER"), static_cast<double>(t + 1));
            EXPECT_EQ(
                reinterpret_cast<std::intptr_t>(call<GetSetMediaTrackInfo>(tr, "IP_TRACKNUMBER", nullptr)),
                static_cast<std::intptr_t>(t + 1));
        }
    }

    void checkSelection(const Expected& expected) {
        auto* proj = static_cast<ReaProject*>(nullptr);
        ASSERT_EQ(call<CountSelectedMediaItems>(proj), static_cast<int>(expected.selectedItems.size()));
        for (size_t i = 0; i < expected.selectedItems.size(); ++i) {
            EXPECT_EQ(call<GetSelectedMediaItem>(proj, static_cast<int>(i)),
                      sim::handle<MediaItem>(expected.selectedItems[i]))
                << "selected item " << i;
        }
        ASSERT_EQ(call<CountSelectedTracks>(proj), static_cast<int>(expected.selectedTracks.size()));
        for (size_t i = 0; i < expected.selectedTracks.size(); ++i) {
            EXPECT_EQ(call<GetSelectedTrack>(proj, static_cast<int>(i)),
                      sim::handle<MediaTrack>(expected.selectedTracks[i]));
        }
    }

    // Every question, the structure ones first or the selection ones first.
    void checkAll(bool structureFirst) {
        const Expected expected = worked(project());
        if (structureFirst) checkStructure(expected);
        checkSelection(expected);
        if (!structureFirst) checkStructure(expected);
    }

    std::string selectedItemsText() {
        std::ostringstream text;
        const int count = call<CountSelectedMediaItems>(static_cast<ReaProject*>(nullptr));
        for (int i = 0; i < count; ++i) {
            MediaItem* it = call<GetSelectedMediaItem>(static_cast<ReaProject*>(nullptr), i);
            MediaTrack* tr = call<GetMediaItem_Track>(it);
            text << (i ? " " : "") << call<GetMediaTrackInfo_Value>(tr, "IP_TRACKNUMBER") << "@"
                 << call<GetMediaItemInfo_Value>(it, "D_POSITION");
        }
        return text.str();
    }

    std::string selectedTracksText() {
        std::ostringstream text;
        const int count = call<CountSelectedTracks>(static_cast<ReaProject*>(nullptr));
        for (int i = 0; i < count; ++i) {
            MediaTrack* tr = call<GetSelectedTrack>(static_cast<ReaProject*>(nullptr), i);
            text << (i ? " " : "") << call<GetMediaTrackInfo_Value>(tr, "IP_TRACKNUMBER");
        }
        return text.str();
    }

    std::string depthsText() {
        std::ostringstream text;
        const int count = call<CountTracks>(static_cast<ReaProject*>(nullptr));
        for (int t = 0; t < count; ++t) text << (t ? " " : "") << call<GetTrackDepth>(track(t + 1));
        return text.str();
    }
};

TEST_P(ProjectIndexTest, AnswersStayRightAcrossInterleavedChanges) {
    const IndexCase& c = GetParam();
    runText(c.project);
    checkAll(true);
    bool structureFirst = false;
    for (const char* step : c.steps) {
        SCOPED_TRACE(step);
        std::istringstream changes(step);
        for (std::string one; std::getline(changes, one, ';');) {
            change(one.substr(one.find_first_not_of(' ')));
            if (HasFatalFailure()) return;
        }
        checkAll(structureFirst);
        structureFirst = !structureFirst;
    }
    EXPECT_EQ(selectedItemsText(), c.selectedItems);
    EXPECT_EQ(selectedTracksText(), c.selectedTracks);
    EXPECT_EQ(depthsText(), c.depths);
}

std::string caseName(const ::testing::TestParamInfo<IndexCase>& info) {
    std::string name;
    bool upper = true;
    for (const char* p = info.param.name; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectIndexTest, ::testing::ValuesIn(kCases), caseName);

class TrackHeightTest : public ScenarioFixture {
protected:
    template <class Tag, class... Args>
    auto call(Args... args) {
        return callHost<Tag>(simHost(), args...);
    }
    MediaTrack* track(int number) { return call<GetTrack>(static_cast<ReaProject*>(nullptr), number - 1); }
};

TEST_F(TrackHeightTest, HugeHeightsFromAFileOrTheHostFunctionsStayWithinTheBound) {
    const std::filesystem::path file = m_state.path() / "tall.rpp";
    std::ofstream(file) << "<REAPER_PROJECT 0.1 \"7.19/linux-x86_64\" 1700000000\n"
                           "  <TRACK\n"
                           "    TRACKHEIGHT 2147483647 0 0 0 0 0 0\n"
                           "  >\n"
                           "  <TRACK\n"
                           "  >\n"
                           "  <TRACK\n"
                           "  >\n"
                           "  <TRACK\n"
                           "  >\n"
                           ">\n";
    runText("load " + file.string() + "\n" + "item 4 1 3\n");
    ASSERT_EQ(call<CountTracks>(static_cast<ReaProject*>(nullptr)), 4);
    EXPECT_TRUE(call<SetMediaTrackInfo_Value>(track(2), "I_HEIGHTOVERRIDE", 1e15));
    int huge = INT_MAX;
    call<GetSetMediaTrackInfo>(track(3), "I_HEIGHTOVERRIDE", &huge);

    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(call<GetMediaTrackInfo_Value>(track(t), "I_TCPH"), sim::kMaxTrackHeight) << t;
        EXPECT_EQ(call<GetMediaTrackInfo_Value>(track(t), "I_HEIGHTOVERRIDE"), sim::kMaxTrackHeight) << t;
    }
    EXPECT_EQ(call<GetMediaTrackInfo_Value>(track(4), "I_TCPH"), sim::Track::defaultHeight);

    sim::Host& host = simHost();
    sim::Project& project = host.currentProject();
    const sim::ArrangeArea& area = host.desktop.arrange;
    sim::ArrangeView view;
    const sim::Track& last = *project.tracks[3];
    EXPECT_EQ(sim::rowTop(project, area, view, last), area.top + 3 * sim::kMaxTrackHeight);

    // Revealing the last track scrolls down to its row, and the point in its row finds its item.
    sim::reveal(project, area, view, 2.0, last);
    const int top = sim::rowTop(project, area, view, last);
    EXPECT_GE(top, area.top);
    EXPECT_LE(top + sim::Track::defaultHeight, area.top + area.height);
    const sim::ArrangePoint point =
        sim::pointAt(project, area, view, sim::xOfTime(area, view, 2.0), top + 1, true);
    EXPECT_EQ(point.track, &last);
    ASSERT_NE(point.item, nullptr);
    EXPECT_EQ(point.item, last.items.front().get());

    // A view scrolled as far as an int goes: the rows lie far outside it, and nothing overflows.
    view.scrollY = INT_MIN;
    EXPECT_EQ(sim::rowTop(project, area, view, last), INT_MAX);
    view.scrollY = INT_MAX;
    EXPECT_LT(sim::rowTop(project, area, view, last), 0);
    EXPECT_FALSE(sim::pointAt(project, area, view, area.left + 1, area.top + 1, true).track);
}

TEST_F(TrackHeightTest, RowsOfManyHugeTracksAreSummedWithoutOverflow) {
    runText("track\n");
    sim::Project& project = simHost().currentProject();
    for (int t = 0; t < 2000; ++t) project.addTrack().heightOverride = INT_MAX;  // as a file may say
    const sim::ArrangeArea& area = simHost().desktop.arrange;
    sim::ArrangeView view;
    EXPECT_EQ(sim::rowTop(project, area, view, *project.tracks.back()),
              area.top + 1999 * sim::kMaxTrackHeight + sim::Track::defaultHeight);
    view.scrollY = 50;
    const sim::ArrangePoint point = sim::pointAt(project, area, view, area.left, area.top, true);
    EXPECT_EQ(point.track, project.tracks[0].get());
    EXPECT_EQ(sim::pointAt(project, area, view, area.left, area.top + 100, true).track,
              project.tracks[1].get());
}

}  // namespace
}  // namespace owltest
