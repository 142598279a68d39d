// What the headless host writes for what it made or changed reads back as the same project: reversed
// takes, MIDI sources and their pools, automation-item pools, healed MIDI, item volumes and stretch
// markers across a split.
#include <set>
#include <sstream>

#include "projectfile/project_file.h"
#include "projectfile_support.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

// Two MIDI items on one track, each with its own pool and events, the second starting where the first
// ends and its offset carrying on from the first's: only the sources tell them apart.
const char* const kTwoMidiItems =
    "<REAPER_PROJECT 0.1 \"7.19/linux-x86_64\" 1700000000\r\n"
    "  TEMPO 90 4 4\r\n"
    "  <TRACK {22222222-0000-0000-0000-000000000001}\r\n"
    "    NAME Keys\r\n"
    "    TRACKID {22222222-0000-0000-0000-000000000001}\r\n"
    "    <ITEM\r\n"
    "      POSITION 0\r\n"
    "      LENGTH 2\r\n"
    "      SEL 1\r\n"
    "      IGUID {33333333-0000-0000-0000-000000000001}\r\n"
    "      NAME one\r\n"
    "      VOLPAN 1 0 1 -1\r\n"
    "      SOFFS 0 0\r\n"
    "      PLAYRATE 1 1 0 -1 0 0.0025\r\n"
    "      GUID {44444444-0000-0000-0000-000000000001}\r\n"
    "      <SOURCE MIDI\r\n"
    "        HASDATA 1 960 QN\r\n"
    "        POOLEDEVTS {55555555-0000-0000-0000-000000000001}\r\n"
    "        E 0 90 3c 60\r\n"
    "        E 1920 80 3c 00\r\n"
    "        E 3840 b0 7b 00\r\n"
    "        GUID {66666666-0000-0000-0000-000000000001}\r\n"
    "      >\r\n"
    "    >\r\n"
    "    <ITEM\r\n"
    "      POSITION 2\r\n"
    "      LENGTH 2\r\n"
    "      SEL 1\r\n"
    "      IGUID {33333333-0000-0000-0000-000000000002}\r\n"
    "      NAME two\r\n"
    "      VOLPAN 1 0 1 -1\r\n"
    "      SOFFS 2 3\r\n"
    "      PLAYRATE 1 1 0 -1 0 0.0025\r\n"
    "      GUID {44444444-0000-0000-0000-000000000002}\r\n"
    "      <SOURCE MIDI\r\n"
    "        HASDATA 1 960 QN\r\n"
    "        POOLEDEVTS {55555555-0000-0000-0000-000000000002}\r\n"
    "        E 0 90 40 60\r\n"
    "        E 1920 80 40 00\r\n"
    "        E 3840 b0 7b 00\r\n"
    "        GUID {66666666-0000-0000-0000-000000000002}\r\n"
    "      >\r\n"
    "    >\r\n"
    "  >\r\n"
    ">\r\n";

std::vector<std::string> linesWith(const std::string& text, const std::string& keyword) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, keyword.size() + 1, keyword + " ") == 0) {
            found.push_back(line.substr(start));
        }
    }
    return found;
}

std::set<std::string> distinct(const std::vector<std::string>& lines) {
    return {lines.begin(), lines.end()};
}

class WrittenProjectTest : public ScenarioFixture {
protected:
    sim::Project& project() { return simHost().currentProject(); }

    void load(const char* text) {
        session();
        sim::projectfile::loadProjectText(project(), text);
    }

    // Saves the current project, reads the text into a project of its own and expects the two to hold
    // the same; returns the text.
    std::string saveAndReload() {
        const std::string saved = sim::projectfile::projectText(project());
        sim::Project reloaded;
        sim::projectfile::loadProjectText(reloaded, saved);
        EXPECT_EQ(describe(reloaded), describe(project()));
        return saved;
    }

    sim::Item& item(size_t track, size_t index) { return *project().tracks[track]->items[index]; }
};

TEST_F(WrittenProjectTest, AReversedTakeIsWrittenAsTheHostsReversedSectionAndReadsBackReversed) {
    scenario("track\nitem 1 1 3 file=a.wav length=10 offset=2\nselect items 1:1\naction OB_REVERSE01\n");
    const std::string saved = saveAndReload();
    // The item played 2..4 s of the source; backwards, its start is 6 s from the source's end.
    EXPECT_EQ(linesWith(saved, "SOFFS"), std::vector<std::string>{"SOFFS 6"});
    const size_t section = saved.find("<SOURCE SECTION\r\n");
    ASSERT_NE(section, std::string::npos) << saved;
    EXPECT_EQ(saved.substr(section, saved.find("\r\n      >\r\n", section) - section),
              "<SOURCE SECTION\r\n        LENGTH 10\r\n        MODE 2\r\n        STARTPOS 0\r\n        "
              "OVERLAP 0.01\r\n"
              "        <SOURCE WAVE\r\n          FILE \"a.wav\"\r\n        >");

    // Reversed again it plays forwards, from its own source block.
    scenario("action OB_REVERSE01\n");
    const std::string forwards = saveAndReload();
    EXPECT_EQ(forwards.find("SECTION"), std::string::npos);
    EXPECT_EQ(linesWith(forwards, "SOFFS"), std::vector<std::string>{"SOFFS 2"});
}

TEST_F(WrittenProjectTest, TheHostsReversedTakesReadAsReversedAndWriteBackAsTheyWere) {
    const std::string text =
        "<REAPER_PROJECT 0.1 \"7.19/linux-x86_64\" 1700000000\r\n"
        "  <TRACK {22222222-0000-0000-0000-000000000001}\r\n"
        "    <ITEM\r\n"
        "      POSITION 0\r\n"
        "      LENGTH 1\r\n"
        "      IGUID {33333333-0000-0000-0000-000000000001}\r\n"
        "      NAME backwards\r\n"
        "      VOLPAN 1 0 1 -1\r\n"
        "      SOFFS 0.5\r\n"
        "      PLAYRATE 1 1 0 -1 0 0.0025\r\n"
        "      CHANMODE 0\r\n"
        "      GUID {44444444-0000-0000-0000-000000000001}\r\n"
        "      <SOURCE SECTION\r\n"
        "        LENGTH 8\r\n"
        "        MODE 2\r\n"
        "        STARTPOS 0\r\n"
        "        OVERLAP 0.01\r\n"
        "        <SOURCE FLAC\r\n"
        "          FILE \"x y.flac\" 1\r\n"
        "        >\r\n"
        "      >\r\n"
        "    >\r\n"
        "    <ITEM\r\n"
        "      POSITION 2\r\n"
        "      LENGTH 1\r\n"
        "      IGUID {33333333-0000-0000-0000-000000000002}\r\n"
        "      NAME part\r\n"
        "      VOLPAN 1 0 1 -1\r\n"
        "      SOFFS 0\r\n"
        "      PLAYRATE 1 1 0 -1 0 0.0025\r\n"
        "      CHANMODE 0\r\n"
        "      GUID {44444444-0000-0000-0000-000000000002}\r\n"
        "      <SOURCE SECTION\r\n"
        "        LENGTH 3\r\n"
        "        STARTPOS 1.5\r\n"
        "        OVERLAP 0\r\n"
        "        <SOURCE WAVE\r\n"
        "          FILE b.wav\r\n"
        "        >\r\n"
        "      >\r\n"
        "    >\r\n"
        "  >\r\n"
        ">\r\n";
    load(text.c_str());
    const sim::Take& reversed = *item(0, 0).takes[0];
    EXPECT_TRUE(reversed.reverse);
    EXPECT_EQ(reversed.source->type, "FLAC");
    EXPECT_EQ(reversed.source->file, "x y.flac");
    EXPECT_EQ(reversed.source->length, 8.0);
    EXPECT_EQ(reversed.offset, 0.5);
    const sim::Take& section = *item(0, 1).takes[0];
    EXPECT_FALSE(section.reverse);
    EXPECT_EQ(section.source->type, "SECTION");
    EXPECT_EQ(sim::projectfile::projectText(project()), text);

    // Turned round, the first plays its FLAC forwards and the section gains the reverse mode.
    scenario("select items 1:1 1:2\naction OB_REVERSE01\n");
    const std::string saved = saveAndReload();
    EXPECT_EQ(linesWith(saved, "MODE"), std::vector<std::string>{"MODE 2"});
    EXPECT_EQ(linesWith(saved, "STARTPOS"), std::vector<std::string>{"STARTPOS 1.5"});
    EXPECT_EQ(linesWith(saved, "FILE"), (std::vector<std::string>{"FILE \"x y.flac\" 1", "FILE b.wav"}));
}

TEST_F(WrittenProjectTest, FadesSwappedByAReverseTakeTheirLinesWithThem) {
    load(
        "<REAPER_PROJECT 0.1 \"7.86/linux-x86_64\" 1700000000 0\r\n"
        "  <TRACK {22222222-0000-0000-0000-000000000001}\r\n"
        "    <ITEM\r\n"
        "      POSITION 0\r\n"
        "      LENGTH 4\r\n"
        "      FADEIN 1 0 0 1 0 0 0 1 0 0 1 0 0\r\n"
        "      FADEOUT 5.1 1.5 0 5.1 0 0.25 0.25 1 0 0 1 0 0\r\n"
        "      SEL 1\r\n"
        "      IGUID {33333333-0000-0000-0000-000000000001}\r\n"
        "      NAME a\r\n"
        "      VOLPAN 1 0 1 -1\r\n"
        "      SOFFS 0\r\n"
        "      PLAYRATE 1 1 0 -1 0 0.0025\r\n"
        "      CHANMODE 0\r\n"
        "      GUID {44444444-0000-0000-0000-000000000001}\r\n"
        "      <SOURCE WAVE\r\n"
        "        FILE \"a.wav\"\r\n"
        "      >\r\n"
        "    >\r\n"
        "  >\r\n"
        ">\r\n");
    scenario("action OB_REVERSE01\n");
    const std::string saved = saveAndReload();
    EXPECT_EQ(linesWith(saved, "FADEIN"),
              std::vector<std::string>{"FADEIN 5.1 1.5 0 5.1 0 0.25 0.25 1 0 0 1 0 0"});
    EXPECT_EQ(linesWith(saved, "FADEOUT"), std::vector<std::string>{"FADEOUT 1 0 0 1 0 0 0 1 0 0 1 0 0"});
}

TEST_F(WrittenProjectTest, NewObjectsGetTheFieldsTheirFilesHostWrites) {
    struct Case {
        const char* version;
        const char* fadeIn;
        const char* mute;
        const char* folder;
        const char* mixer;
    };
    const Case cases[] = {
        {"5.50c", "FADEIN 0 0 0 0 0 0", "MUTE 0", "BUSCOMP 0 0", "SHOWINMIX 1 0.6667 0.5 1 0.5 0 0 0"},
        {"7.19/linux-x86_64", "FADEIN 0 0 0 0 0 0 0", "MUTE 0 0", "BUSCOMP 0 0 0 0 0",
         "SHOWINMIX 1 0.6667 0.5 1 0.5 0 0 0"},
        {"7.86/linux-x86_64", "FADEIN 0 0 0 0 0 0 0 1 0 0 1 0 0", "MUTE 0 0", "BUSCOMP 0 0 0 0 0",
         "SHOWINMIX 1 0.6667 0.5 1 0.5 0 0 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        startSession(options());
        load(("<REAPER_PROJECT 0.1 \"" + std::string(c.version) + "\" 1700000000\r\n>\r\n").c_str());
        scenario("track\nitem 1 0 1\n");
        const std::string saved = saveAndReload();
        EXPECT_EQ(linesWith(saved, "FADEIN"), std::vector<std::string>{c.fadeIn});
        EXPECT_EQ(linesWith(saved, "MUTE"), std::vector<std::string>{c.mute});
        EXPECT_EQ(linesWith(saved, "BUSCOMP"), std::vector<std::string>{c.folder});
        EXPECT_EQ(linesWith(saved, "SHOWINMIX"), std::vector<std::string>{c.mixer});
    }
}

TEST_F(WrittenProjectTest, SplitAndPastedMidiGetPoolsOfTheirOwnAndKeepTheirEvents) {
    load(kTwoMidiItems);
    scenario(
        "select items 1:1\ncursor 0.5\naction OB_SPLIT\nselect items 1:1\ncopy\ncursor 6\nselect tracks 1\n"
        "action OB_PASTE\n");
    ASSERT_EQ(project().tracks[0]->items.size(), 4u);
    const std::string saved = saveAndReload();
    EXPECT_EQ(distinct(linesWith(saved, "POOLEDEVTS")).size(), 4u);
    EXPECT_EQ(distinct(linesWith(saved, "GUID")).size(), 8u);  // four takes, four sources
    EXPECT_EQ(linesWith(saved, "E").size(), 12u);              // each piece holds its source's events
}

TEST_F(WrittenProjectTest, AMidiOffsetIsWrittenInQuarterNotesAtTheTempoToo) {
    load(kTwoMidiItems);
    scenario("select items 1:1\ncursor 0.5\naction OB_SPLIT\n");
    const std::string saved = saveAndReload();
    // 0.5 s at 90 bpm is 0.75 quarter notes; the untouched lines stay as they were.
    EXPECT_EQ(linesWith(saved, "SOFFS"),
              (std::vector<std::string>{"SOFFS 0 0", "SOFFS 0.5 0.75", "SOFFS 2 3"}));
}

TEST_F(WrittenProjectTest, ANewMidiSourceEndsWhereTheModelSaysItDoes) {
    scenario("tempo 90\ntrack\nitem 1 0 2 midi=1\nitem 1 3 4 midi=1 length=4 offset=1\n");
    const std::string saved = saveAndReload();
    // 2 s and 4 s at 90 bpm: 3 and 6 quarter notes of 960 ticks.
    EXPECT_EQ(linesWith(saved, "E"), (std::vector<std::string>{"E 2880 b0 7b 00", "E 5760 b0 7b 00"}));
    EXPECT_EQ(linesWith(saved, "SOFFS"), (std::vector<std::string>{"SOFFS 0 0", "SOFFS 1 1.5"}));
}

TEST_F(WrittenProjectTest, ANewAutomationItemsPoolIsAsLongAsTheItem) {
    scenario(
        "track\nautomation-item 1 Volume 1 3\npoint 1 Volume 1.5 0.5 item=1\n"
        "automation-item 1 Volume 5 2\n");
    const std::string saved = sim::projectfile::projectText(project());
    // A pool counts quarter notes: 3 s and 2 s at 120 bpm, its point half a second in.
    EXPECT_EQ(linesWith(saved, "SRCLEN"), (std::vector<std::string>{"SRCLEN 6", "SRCLEN 4"}));
    EXPECT_EQ(linesWith(saved, "PPT"), std::vector<std::string>{"PPT 1 0.5 0 0 "});
    sim::Project reloaded;
    sim::projectfile::loadProjectText(reloaded, saved);
    const sim::Envelope& envelope = *reloaded.tracks[0]->envelopes[0];
    ASSERT_EQ(envelope.automationItems.size(), 2u);
    EXPECT_EQ(envelope.automationItems[0].length, 3.0);
    ASSERT_EQ(envelope.automationItems[0].points.size(), 1u);
    EXPECT_EQ(envelope.automationItems[0].points[0].time, 1.5);
}

TEST_F(WrittenProjectTest, ANewItemIsNumberedAfterTheItemsOfItsFile) {
    load(kTwoMidiItems);
    std::string text = sim::projectfile::projectText(project());
    text.insert(text.find("      NAME one"), "      IID 7\r\n");
    load(text.c_str());
    scenario("item 1 5 6\nselect items 1:1\ncursor 1\naction OB_SPLIT\n");
    const std::string saved = saveAndReload();
    // The parts of a split keep the item's number, as the host's own files show.
    EXPECT_EQ(linesWith(saved, "IID"), (std::vector<std::string>{"IID 7", "IID 7", "IID 8"}));
}

TEST_F(WrittenProjectTest, HealJoinsPiecesOfOneMidiSourceOnly) {
    load(kTwoMidiItems);
    // Two different MIDI sources stay two items.
    scenario("select items 1:1 1:2\naction OB_HEALALLITEMS\n");
    EXPECT_EQ(project().tracks[0]->items.size(), 2u);

    // The pieces of one split MIDI item, each with a pool of its own now, heal into one again.
    scenario("select items 1:1\ncursor 0.5\naction OB_SPLIT\nselect items 1:1 1:2\naction OB_HEALALLITEMS\n");
    ASSERT_EQ(project().tracks[0]->items.size(), 2u);
    EXPECT_EQ(item(0, 0).length, 2.0);
    const std::string saved = saveAndReload();
    EXPECT_EQ(linesWith(saved, "E").size(), 6u);
}

TEST_F(WrittenProjectTest, TheVolumeOfAnItemWithoutATakeIsWrittenAfterItsGuid) {
    session();
    sim::Track& track = project().addTrack("A");
    project().addItem(track, 0.0, 2.0).volume = 0.5;
    const std::string saved = saveAndReload();
    const std::vector<std::string> volumes = linesWith(saved, "VOLPAN");
    ASSERT_EQ(volumes.size(), 2u) << saved;  // the track's and the item's
    EXPECT_EQ(volumes[1], "VOLPAN 0.5 0 1 -1");
    EXPECT_LT(saved.find("IGUID"), saved.find(volumes[1]));

    sim::Project reloaded;
    sim::projectfile::loadProjectText(reloaded, saved);
    EXPECT_TRUE(reloaded.tracks[0]->items[0]->takes.empty());
    EXPECT_EQ(sim::projectfile::projectText(reloaded), saved);
}

// A first take without a source, known only by its TAKEVOLPAN line, with a line after it that no take
// reads: written with a VOLPAN line alone it would read back as an item without a take, and that line
// would then be read as the item's own.
TEST_F(WrittenProjectTest, AnEmptyFirstTakeStaysATakeWhenItsVolumeLineIsRewritten) {
    load("<REAPER_PROJECT 0.1 \"7.0\" 1\n"
         "  <TRACK\n"
         "    <ITEM\n"
         "      POSITION 0\n"
         "      TAKEVOLPAN 0.5 1 0\n"
         "      SNAPOFFS WAVE\n"
         "    >\n"
         "  >\n"
         ">\n");
    ASSERT_EQ(item(0, 0).takes.size(), 1u);
    const std::string saved = saveAndReload();
    sim::Project reloaded;
    sim::projectfile::loadProjectText(reloaded, saved);
    EXPECT_EQ(sim::projectfile::projectText(reloaded), saved);
}

TEST_F(WrittenProjectTest, ASplitThroughAStretchKeepsAMarkerAtEachNewEdge) {
    scenario("track\nitem 1 0 4 length=8\n");
    sim::Take& take = *item(0, 0).takes[0];
    // The first two seconds play four of the source, the next two play one.
    take.stretchMarkers = {{0.0, 0.0}, {2.0, 4.0}, {4.0, 5.0}};
    scenario("select items 1:1\ncursor 1\naction OB_SPLIT\n");
    const sim::Take& left = *item(0, 0).takes[0];
    const sim::Take& right = *item(0, 1).takes[0];
    ASSERT_EQ(left.stretchMarkers.size(), 2u);
    EXPECT_EQ(left.stretchMarkers[1].position, 1.0);
    EXPECT_EQ(left.stretchMarkers[1].sourcePosition, 2.0);
    ASSERT_EQ(right.stretchMarkers.size(), 3u);
    EXPECT_EQ(right.stretchMarkers[0].position, 0.0);
    EXPECT_EQ(right.stretchMarkers[0].sourcePosition, 2.0);
    // Both halves play what the whole item played there.
    EXPECT_EQ(sim::sourcePositionAt(left, 0.5), 1.0);
    EXPECT_EQ(sim::sourcePositionAt(right, 2.0), 4.5);
    const std::string saved = saveAndReload();
    EXPECT_EQ(linesWith(saved, "SM"), (std::vector<std::string>{"SM 0 0 + 1 2", "SM 0 2 + 1 4 + 3 5"}));
    // As the host writes it, right after the source.
    EXPECT_NE(saved.find("      >\r\n      SM 0 0 + 1 2\r\n    >\r\n"), std::string::npos) << saved;
}

}  // namespace
}  // namespace owltest
