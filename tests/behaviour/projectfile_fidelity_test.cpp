// What the model does not hold stays with the objects it belongs to when they are split, when points
// and markers are added or removed around them, and when a track's extension data changes.
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/host_signatures.h"
#include "projectfile/project_file.h"
#include "support/host_call.h"
#include "support/host_fixture.h"

namespace owltest {
namespace {

namespace fn = ob::host::fn;

// A track with extension data beside lines and a block no one knows, a volume envelope whose points
// have fields the model leaves alone, and an item with lines and blocks kept as text, stretch markers
// with further fields and a take envelope with two automation items.
const char* const kProject =
    "<REAPER_PROJECT 0.1 \"7.19/linux-x86_64\" 1700000000\r\n"
    "  TEMPO 120 4 4\r\n"
    "  <POOLEDENV\r\n"
    "    ID 1\r\n"
    "    NAME \"1\"\r\n"
    "    SRCLEN 1\r\n"
    "    LFO 0 0 0 0 0 0 0\r\n"
    "    PPT 0 0.25 0 0 \r\n"
    "    PPT 1 0.75 0 0 \r\n"
    "  >\r\n"
    "  <TRACK {22222222-0000-0000-0000-000000000001}\r\n"
    "    NAME One\r\n"
    "    SEL 1\r\n"
    "    TRACKID {22222222-0000-0000-0000-000000000001}\r\n"
    "    <EXT\r\n"
    "      owner.key \"two words\"\r\n"
    "      ODD 1 2 3\r\n"
    "      <NESTED 1\r\n"
    "        data\r\n"
    "      >\r\n"
    "    >\r\n"
    "    <VOLENV2\r\n"
    "      EGUID {11111111-0000-0000-0000-000000000001}\r\n"
    "      ACT 1 -1\r\n"
    "      VIS 1 1 1\r\n"
    "      PT 1 1 5 2\r\n"
    "      PT 2 0.5 0 1 1 3\r\n"
    "    >\r\n"
    "    <ITEM\r\n"
    "      POSITION 1\r\n"
    "      LENGTH 4\r\n"
    "      COLOR 16777215 R\r\n"
    "      FADEIN 1 0.5 0 1 0 0 0\r\n"
    "      FADEOUT 1 0.75 0 1 0 0 0\r\n"
    "      GROUP 3\r\n"
    "      SEL 1\r\n"
    "      IGUID {33333333-0000-0000-0000-000000000001}\r\n"
    "      NAME take\r\n"
    "      VOLPAN 1 0 1 -1\r\n"
    "      SOFFS 0.5\r\n"
    "      PLAYRATE 2 1 0 -1 0 0.0025\r\n"
    "      CHANMODE 0\r\n"
    "      TAKECOLOR 123 B\r\n"
    "      GUID {44444444-0000-0000-0000-000000000001}\r\n"
    "      SM 0.5 1.5 0 1 + 5 6.5 0 1\r\n"
    "      <SOURCE WAVE\r\n"
    "        FILE \"a.wav\"\r\n"
    "      >\r\n"
    "      <TAKEFX\r\n"
    "        SHOW 0\r\n"
    "      >\r\n"
    "      <VOLENV\r\n"
    "        EGUID {11111111-0000-0000-0000-000000000002}\r\n"
    "        ACT 1 -1\r\n"
    "        VIS 1 1 1\r\n"
    "        POOLEDENVINST 1 0.5 1 0 1 0 0.5 1 1 0 0 1 0 0 0.012 0\r\n"
    "        POOLEDENVINST 1 2.5 1 0 1 0 0.5 1 1 0 0 2 0 0 0.012 0\r\n"
    "        PT 0 1 0\r\n"
    "        PT 3 0.5 0 2\r\n"
    "      >\r\n"
    "    >\r\n"
    "  >\r\n"
    ">\r\n";

class FidelityTest : public HostTest {
protected:
    void SetUp() override {
        start();
        reload();
    }
    void reload() { sim::projectfile::loadProjectText(host().currentProject(), kProject); }

    template <class Tag, class... Args>
    auto call(Args... args) {
        return callHost<Tag>(host(), args...);
    }

    MediaTrack* track() { return call<fn::GetTrack>(static_cast<ReaProject*>(nullptr), 0); }
    MediaItem* item(int index) { return call<fn::GetTrackMediaItem>(track(), index); }
    MediaItem_Take* take(int index) { return call<fn::GetActiveTake>(item(index)); }
    TrackEnvelope* volume() { return call<fn::GetTrackEnvelopeByName>(track(), "Volume"); }

    std::string itemChunk(MediaItem* it) {
        std::vector<char> buffer(1 << 16);
        EXPECT_TRUE(call<fn::GetItemStateChunk>(it, buffer.data(), static_cast<int>(buffer.size()), false));
        return buffer.data();
    }
    std::string trackChunk() {
        std::vector<char> buffer(1 << 16);
        EXPECT_TRUE(
            call<fn::GetTrackStateChunk>(track(), buffer.data(), static_cast<int>(buffer.size()), false));
        return buffer.data();
    }
    std::string envelopeChunk(TrackEnvelope* envelope) {
        std::vector<char> buffer(1 << 16);
        EXPECT_TRUE(
            call<fn::GetEnvelopeStateChunk>(envelope, buffer.data(), static_cast<int>(buffer.size()), false));
        return buffer.data();
    }

    // P_EXT:key of the track; "(none)" when it has no such entry.
    std::string ext(const std::string& key) {
        std::vector<char> buffer(4096);
        const std::string name = "P_EXT:" + key;
        if (!call<fn::GetSetMediaTrackInfo_String>(track(), name.c_str(), buffer.data(), false))
            return "(none)";
        return buffer.data();
    }
    void setExt(const std::string& key, std::string value) {
        const std::string name = "P_EXT:" + key;
        EXPECT_TRUE(call<fn::GetSetMediaTrackInfo_String>(track(), name.c_str(), &value[0], true));
    }
    std::string saved() { return sim::projectfile::projectText(host().currentProject()); }
};

// The lines of a chunk that start with `keyword` and a blank.
std::vector<std::string> linesOf(const std::string& chunk, const std::string& keyword) {
    std::vector<std::string> found;
    std::istringstream in(chunk);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(keyword + " ", 0) == 0) found.push_back(line);
    }
    return found;
}

// The one line of a chunk with that keyword; empty when there is none or more than one.
std::string lineOf(const std::string& chunk, const std::string& keyword) {
    const std::vector<std::string> found = linesOf(chunk, keyword);
    return found.size() == 1 ? found[0] : std::string();
}

bool hasBlock(const std::string& chunk, const std::string& block) {
    return chunk.find("\n" + block + "\n") != std::string::npos;
}

TEST_F(FidelityTest, SplitPartsKeepWhatTheModelDoesNotHoldAndPartTheTakeContents) {
    MediaItem* left = item(0);
    MediaItem* right = call<fn::SplitMediaItem>(left, 3.0);
    ASSERT_NE(right, nullptr);
    const std::string l = itemChunk(left);
    const std::string r = itemChunk(right);

    for (const std::string& part : {l, r}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(lineOf(part, "COLOR"), "COLOR 16777215 R");
        EXPECT_EQ(lineOf(part, "GROUP"), "GROUP 3");
        EXPECT_EQ(lineOf(part, "TAKECOLOR"), "TAKECOLOR 123 B");
        EXPECT_EQ(lineOf(part, "SEL"), "SEL 1");
        EXPECT_EQ(lineOf(part, "PLAYRATE"), "PLAYRATE 2 1 0 -1 0 0.0025");
        EXPECT_TRUE(hasBlock(part, "<TAKEFX\nSHOW 0\n>"));
    }
    // The left part keeps its start and its GUIDs and loses its fade-out ...
    EXPECT_EQ(lineOf(l, "POSITION"), "POSITION 1");
    EXPECT_EQ(lineOf(l, "LENGTH"), "LENGTH 2");
    EXPECT_EQ(lineOf(l, "SOFFS"), "SOFFS 0.5");
    EXPECT_EQ(lineOf(l, "FADEIN"), "FADEIN 1 0.5 0 1 0 0 0");
    EXPECT_EQ(lineOf(l, "FADEOUT"), "FADEOUT 1 0 0 1 0 0 0");
    EXPECT_EQ(lineOf(l, "IGUID"), "IGUID {33333333-0000-0000-0000-000000000001}");
    EXPECT_EQ(lineOf(l, "GUID"), "GUID {44444444-0000-0000-0000-000000000001}");
    EXPECT_EQ(lineOf(l, "EGUID"), "EGUID {11111111-0000-0000-0000-000000000002}");
    // The cut (take time 4) lies between two stretch markers: each part keeps one at its new edge,
    // at the source position interpolated between them.
    EXPECT_EQ(lineOf(l, "SM"), "SM 0.5 1.5 0 1 + 4 5.38888888888889");
    // Take envelopes are in take time too: both points and both automation items lie before the cut.
    EXPECT_EQ(linesOf(l, "POOLEDENVINST"),
              (std::vector<std::string>{"POOLEDENVINST 1 0.5 1 0 1 0 0.5 1 1 0 0 1 0 0 0.012 0",
                                        "POOLEDENVINST 1 2.5 1 0 1 0 0.5 1 1 0 0 2 0 0 0.012 0"}));
    EXPECT_EQ(linesOf(l, "PT"), (std::vector<std::string>{"PT 0 1 0", "PT 3 0.5 0 2"}));

    // ... the right part continues the audio two seconds later at play rate 2, with new GUIDs and no
    // fade-in, and holds what lies after the cut, moved to its start.
    EXPECT_EQ(lineOf(r, "POSITION"), "POSITION 3");
    EXPECT_EQ(lineOf(r, "LENGTH"), "LENGTH 2");
    EXPECT_EQ(lineOf(r, "SOFFS"), "SOFFS 4.5");
    EXPECT_EQ(lineOf(r, "FADEIN"), "FADEIN 1 0 0 1 0 0 0");
    EXPECT_EQ(lineOf(r, "FADEOUT"), "FADEOUT 1 0.75 0 1 0 0 0");
    for (const char* keyword : {"IGUID", "GUID", "EGUID"}) {
        EXPECT_NE(lineOf(r, keyword), lineOf(l, keyword)) << keyword;
        EXPECT_EQ(lineOf(r, keyword).size(), lineOf(l, keyword).size()) << keyword;
    }
    EXPECT_EQ(lineOf(r, "SM"), "SM 0 5.38888888888889 + 1 6.5 0 1");
    // It starts on the value the envelope has at the cut, and no automation item reaches into it.
    EXPECT_TRUE(linesOf(r, "POOLEDENVINST").empty());
    EXPECT_EQ(linesOf(r, "PT"), std::vector<std::string>{"PT 0 0.5 0"});
}

struct PointEdit {
    const char* what;
    std::function<void(TrackEnvelope*)> edit;
    std::vector<std::string> points;
};

TEST_F(FidelityTest, EnvelopePointsKeepTheirOwnFieldsWhenOthersComeAndGo) {
    const PointEdit cases[] = {
        {"insert before",
         [this](TrackEnvelope* e) {
             call<fn::InsertEnvelopePointEx>(e, -1, 0.0, 0.3, 0, 0.0, false, nullptr);
         },
         {"PT 0 0.3 0", "PT 1 1 5 2", "PT 2 0.5 0 1 1 3"}},
        {"insert between",
         [this](TrackEnvelope* e) {
             call<fn::InsertEnvelopePointEx>(e, -1, 1.5, 0.7, 1, 0.0, true, nullptr);
         },
         {"PT 1 1 5 2", "PT 1.5 0.7 1 0 1", "PT 2 0.5 0 1 1 3"}},
        {"delete the first",
         [this](TrackEnvelope* e) { call<fn::DeleteEnvelopePointRangeEx>(e, -1, 0.5, 1.5); },
         {"PT 2 0.5 0 1 1 3"}},
        {"move the first past the second",
         [this](TrackEnvelope* e) {
             double time = 3.0;
             call<fn::SetEnvelopePoint>(e, 0, &time, nullptr, nullptr, nullptr, nullptr, nullptr);
         },
         {"PT 2 0.5 0 1 1 3", "PT 3 1 5 2"}},
    };
    for (const PointEdit& c : cases) {
        SCOPED_TRACE(c.what);
        reload();
        c.edit(volume());
        EXPECT_EQ(linesOf(envelopeChunk(volume()), "PT"), c.points);
        // And so in the file, which reads back to the same lines.
        sim::projectfile::loadProjectText(host().currentProject(), saved());
        EXPECT_EQ(linesOf(envelopeChunk(volume()), "PT"), c.points);
    }
}

TEST_F(FidelityTest, StretchMarkersKeepTheirOwnFieldsWhenOthersAreAdded) {
    struct Added {
        double position;
        double source;
        const char* line;
    };
    const Added cases[] = {
        {0.25, 1.0, "SM 0.25 1 + 0.5 1.5 0 1 + 5 6.5 0 1"},
        {1, 2.5, "SM 0.5 1.5 0 1 + 1 2.5 + 5 6.5 0 1"},
        {3.5, 7.5, "SM 0.5 1.5 0 1 + 3.5 7.5 + 5 6.5 0 1"},
    };
    for (const Added& c : cases) {
        SCOPED_TRACE(c.line);
        reload();
        EXPECT_GE(call<fn::SetTakeStretchMarker>(take(0), -1, c.position, &c.source), 0);
        EXPECT_EQ(lineOf(itemChunk(item(0)), "SM"), c.line);
    }
    // A marker moved keeps its fields.
    reload();
    const double source = 6.0;
    EXPECT_EQ(call<fn::SetTakeStretchMarker>(take(0), 1, 2.75, &source), 1);
    EXPECT_EQ(lineOf(itemChunk(item(0)), "SM"), "SM 0.5 1.5 0 1 + 2.75 6 0 1");
}

TEST_F(FidelityTest, ExtensionDataIsReadFromTheTracksExtBlock) {
    EXPECT_EQ(ext("owner.key"), "two words");
    EXPECT_EQ(ext("ODD"), "(none)");  // not one key and one value
    EXPECT_EQ(saved(), kProject);
    EXPECT_TRUE(hasBlock(trackChunk(), "<EXT\nowner.key \"two words\"\nODD 1 2 3\n<NESTED 1\ndata\n>\n>"));
}

TEST_F(FidelityTest, ExtensionDataIsWrittenToTheExtBlockAndReadBack) {
    setExt("owner.key", "changed");
    setExt("<new", "a b");
    const char* const written =
        "    <EXT\r\n"
        "      owner.key changed\r\n"
        "      ODD 1 2 3\r\n"
        "      <NESTED 1\r\n"
        "        data\r\n"
        "      >\r\n"
        "      \"<new\" \"a b\"\r\n"
        "    >\r\n";
    EXPECT_NE(saved().find(written), std::string::npos) << saved();
    EXPECT_TRUE(hasBlock(trackChunk(),
                         "<EXT\nowner.key changed\nODD 1 2 3\n<NESTED 1\ndata\n>\n\"<new\" \"a b\"\n>"));

    sim::projectfile::loadProjectText(host().currentProject(), saved());
    EXPECT_EQ(ext("owner.key"), "changed");
    EXPECT_EQ(ext("<new"), "a b");

    // Entries removed take their lines with them; what is not an entry stays.
    setExt("owner.key", "");
    setExt("<new", "");
    EXPECT_NE(saved().find(
                  "    <EXT\r\n      ODD 1 2 3\r\n      <NESTED 1\r\n        data\r\n      >\r\n    >\r\n"),
              std::string::npos)
        << saved();
}

TEST_F(FidelityTest, ExtensionDataOfANewTrackIsSavedAndSurvivesUndo) {
    sim::Project& project = host().currentProject();
    sim::projectfile::loadProjectText(project, "<REAPER_PROJECT 0.1 \"7.19/linux-x86_64\" 1700000000\n>\n");
    project.addTrack("new");
    setExt("key", "value");

    call<fn::Undo_BeginBlock>();
    project.tracks[0]->name = "renamed";
    call<fn::Undo_EndBlock>("Rename", -1);
    host().undoLast();
    ASSERT_EQ(project.tracks.size(), 1u);
    EXPECT_EQ(project.tracks[0]->name, "new");
    EXPECT_EQ(ext("key"), "value");

    sim::projectfile::loadProjectText(project, saved());
    EXPECT_EQ(ext("key"), "value");
    // An empty data set leaves no block behind.
    setExt("key", "");
    EXPECT_EQ(saved().find("<EXT"), std::string::npos) << saved();
}

}  // namespace
}  // namespace owltest
