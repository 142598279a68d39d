// Project files: a hand-written project read into the model, written back, edited and read again.
#include <gtest/gtest.h>

#include "projectfile/fields.h"
#include "projectfile/project_file.h"
#include "projectfile_support.h"
#include "rpp/reader.h"

namespace owltest {
namespace {

using sim::projectfile::loadProjectText;
using sim::projectfile::projectText;

std::unique_ptr<sim::Project> loaded(const std::string& text) {
    auto project = std::make_unique<sim::Project>();
    loadProjectText(*project, text);
    return project;
}

TEST(ProjectFile, ModelFindsWhatTheFileHolds) {
    auto project = loaded(kFixtureProject);
    EXPECT_EQ(project->cursor, 12.5);
    EXPECT_EQ(project->tempo, 96);
    // The file stores the time selection backwards.
    EXPECT_EQ(project->timeSelection.start, 2);
    EXPECT_EQ(project->timeSelection.end, 8);
    EXPECT_EQ(project->loop.end, 4);

    const sim::Track& master = *project->master;
    EXPECT_TRUE(master.mute);
    EXPECT_EQ(master.channels, 4);
    EXPECT_EQ(master.volume, 0.5);
    ASSERT_EQ(master.envelopes.size(), 1u);
    EXPECT_EQ(master.envelopes[0]->chunkName, "VOLENV2");
    EXPECT_EQ(master.envelopes[0]->points[1].shape, 3);

    ASSERT_EQ(project->tracks.size(), 3u);
    const sim::Track& drums = *project->tracks[0];
    EXPECT_EQ(drums.name, "Drums");
    EXPECT_EQ(drums.guid, "{22222222-0000-0000-0000-000000000001}");
    EXPECT_EQ(drums.volume, 0.8);
    EXPECT_EQ(drums.pan, -0.25);
    EXPECT_EQ(drums.folderCompact, 1);
    EXPECT_EQ(drums.heightOverride, 120);
    EXPECT_TRUE(drums.selected);
    EXPECT_EQ(project->tracks[1]->solo, 2);
    EXPECT_TRUE(project->tracks[1]->mute);
    project->index();
    EXPECT_EQ(project->tracks[1]->parentCache, &drums);
    EXPECT_EQ(project->tracks[1]->depthCache, 1);
    EXPECT_EQ(project->tracks[2]->depthCache, 0);

    ASSERT_EQ(drums.envelopes.size(), 1u);
    const sim::Envelope& volume = *drums.envelopes[0];
    EXPECT_EQ(volume.name, "Volume");
    ASSERT_EQ(volume.points.size(), 3u);
    EXPECT_EQ(volume.points[1].shape, 5);
    EXPECT_EQ(volume.points[1].tension, 0.25);
    EXPECT_TRUE(volume.points[1].selected);
    EXPECT_TRUE(volume.points[2].selected);
    ASSERT_EQ(volume.automationItems.size(), 1u);
    const sim::AutomationItem& automation = volume.automationItems[0];
    EXPECT_EQ(automation.position, 4);
    EXPECT_EQ(automation.length, 2);
    EXPECT_TRUE(automation.selected);
    ASSERT_EQ(automation.points.size(), 2u);
    // The pool's point at 2 quarter notes, 1.25 s at 96 bpm, played from 4.
    EXPECT_EQ(automation.points[1].time, 5.25);
    EXPECT_EQ(automation.points[1].value, 0.75);

    ASSERT_EQ(drums.items.size(), 1u);
    const sim::Item& item = *drums.items[0];
    EXPECT_EQ(item.position, 1);
    EXPECT_EQ(item.length, 4);
    EXPECT_EQ(item.volume, 0.9);
    EXPECT_EQ(item.fadeIn.shape, 1);
    EXPECT_EQ(item.fadeIn.length, 0.5);
    EXPECT_EQ(item.fadeIn.autoLength, 0.25);
    EXPECT_EQ(item.fadeIn.direction, 0.3);
    EXPECT_EQ(item.fadeOut.autoLength, -1);  // 0 in the file: no automatic fade
    ASSERT_EQ(item.takes.size(), 2u);
    EXPECT_EQ(item.activeTake, 1);
    const sim::Take& midi = *item.takes[0];
    EXPECT_EQ(midi.name, "groove take");
    EXPECT_TRUE(midi.source->isMidi());
    EXPECT_EQ(midi.volume, 0.7);
    EXPECT_EQ(midi.pan, 0.1);
    EXPECT_EQ(midi.offset, 0.5);
    EXPECT_EQ(midi.playRate, 1.5);
    EXPECT_FALSE(midi.preservePitch);
    EXPECT_EQ(midi.pitch, -2);
    EXPECT_EQ(midi.channelMode, 2);
    ASSERT_EQ(midi.stretchMarkers.size(), 2u);
    EXPECT_EQ(midi.stretchMarkers[1].sourcePosition, 2.75);
    ASSERT_EQ(midi.envelopes.size(), 1u);
    EXPECT_EQ(midi.envelopes[0]->name, "Volume");
    EXPECT_FALSE(midi.envelopes[0]->visible);
    EXPECT_EQ(midi.envelopes[0]->take, &midi);
    EXPECT_EQ(item.takes[1]->source->file, "Media/kick one.wav");
    EXPECT_EQ(item.takes[1]->item, &item);

    const sim::Item& empty = *project->tracks[1]->items[0];
    EXPECT_TRUE(empty.takes.empty());
    EXPECT_TRUE(empty.mute);
    EXPECT_EQ(project->index().items.size(), 2u);
}

TEST(ProjectFile, UnchangedProjectIsWrittenBackByteForByte) {
    auto project = loaded(kFixtureProject);
    EXPECT_EQ(projectText(*project), kFixtureProject);
}

TEST(ProjectFile, ChangesAreWrittenInPlaceAndEverythingElseIsKept) {
    auto project = loaded(kFixtureProject);
    sim::Track& drums = *project->tracks[0];
    sim::Item& item = *drums.items[0];
    item.position = 1.25;
    item.fadeIn.autoLength = -1;
    item.takes[0]->name = "renamed";
    item.takes[0]->stretchMarkers[1].position = 1.75;
    item.activeTake = 0;
    item.lock = 1;
    drums.envelopes[0]->points[0].value = 0.5;
    drums.envelopes[0]->automationItems[0].points[0].value = 0.125;
    drums.envelopes[0]->visible = false;
    drums.mute = true;
    project->tracks[1]->folderDepth = 0;
    project->timeSelection = {3, 5};
    // Built in memory: written as the host writes new objects.
    sim::Track& added = project->addTrack("Keys");
    sim::Item& fresh = project->addItem(added, 2, 1);
    project->addTake(fresh).source->file = "keys.wav";
    sim::Envelope& pan = project->addEnvelope(added, "Pan", "PANENV2");
    pan.points.push_back({0, -0.5, 0, 0, false});

    const std::string saved = projectText(*project);
    auto again = loaded(saved);
    EXPECT_EQ(describe(*again), describe(*project));
    EXPECT_EQ(projectText(*again), saved);

    // What the model does not know stays where it was.
    for (const char* kept : {"    ZZ_FUTURE_LINE 7 \"kept as is\"\r\n    <VOLENV2\r\n",
                             "      ARM 1\r\n      DEFSHAPE 0 -1 -1\r\n      POOLEDENVINST",
                             "      <JS utility/volume \"\"\r\n        0 - - - \r\n",
                             "        E 0 90 3c 60\r\n        E 960 80 3c 00\r\n        <X 0 0\r\n",
                             "      IID 1\r\n      NAME renamed\r\n", "  ZOOM 7.31549978703648 507 0\r\n",
                             "    <ZZ_OTHER_EXTENSION 1\r\n      SOMETHING \"we do not know\"\r\n"}) {
        EXPECT_NE(saved.find(kept), std::string::npos) << kept;
    }
    // Changed fields in place, the fields around them as read.
    for (const char* changed :
         {"      POSITION 1.25\r\n", "      FADEIN 1.1 0.5 0 1 0 0.3 0.3\r\n",
          "      SM 0 0.5 0 1 + 1.75 2.75\r\n", "      MUTE 0 0\r\n      LOCK 1\r\n", "      PT 0 0.5 0\r\n",
          "      VIS 0 1 1\r\n", "    MUTESOLO 1 0 0\r\n", "    ISBUS 0 0\r\n", "  SELECTION 3 5\r\n",
          "    PPT 0 0.125 0 0 \r\n", "      TAKE\r\n      NAME second\r\n", "  <TRACK {0B1D6E00-"}) {
        EXPECT_NE(saved.find(changed), std::string::npos) << changed;
    }
    EXPECT_EQ(saved.find("TAKE SEL"), std::string::npos);
}

TEST(ProjectFile, ProjectBuiltInMemoryReadsBackAsTheSameModel) {
    sim::Project project;
    sim::Track& folder = project.addTrack("Folder");
    folder.folderDepth = 1;
    sim::Track& inner = project.addTrack("Inner \"quoted\" name");
    inner.folderDepth = -1;
    sim::Item& item = project.addItem(inner, 1.5, 2.25);
    sim::Take& first = project.addTake(item);
    first.source->type = "MIDI";
    sim::Take& second = project.addTake(item);
    second.source->file = "b.wav";
    second.volume = 0.5;
    item.activeTake = 1;
    sim::Envelope& takeVolume = project.addEnvelope(first, "Volume", "VOLENV");
    takeVolume.points.push_back({0.5, 0.25, 1, 0, true});
    sim::Envelope& volume = project.addEnvelope(folder, "Volume", "VOLENV2");
    sim::AutomationItem automation;
    automation.position = 2;
    automation.length = 1;
    automation.points = {{2, 0.5, 0, 0, false}, {3, 1, 0, 0, false}};
    volume.automationItems.push_back(automation);
    project.cursor = 4;

    const std::string saved = projectText(project);
    sim::Project again;
    loadProjectText(again, saved);
    sim::Project expected;
    loadProjectText(expected, saved);
    EXPECT_EQ(describe(again), describe(expected));
    EXPECT_EQ(again.tracks[1]->name, "Inner \"quoted\" name");
    EXPECT_EQ(again.tracks[1]->items[0]->takes[1]->volume, 0.5);
    EXPECT_EQ(again.tracks[1]->items[0]->activeTake, 1);
    EXPECT_EQ(again.tracks[0]->envelopes[0]->automationItems[0].points[1].time, 3);
    EXPECT_EQ(again.tracks[1]->items[0]->takes[0]->envelopes[0]->points[0].value, 0.25);
    EXPECT_EQ(again.cursor, 4);
    EXPECT_EQ(projectText(again), saved);
    // Everything in memory made it: only GUIDs are the host's own.
    std::string before = describe(project), after = describe(again);
    EXPECT_EQ(after, before);
}

TEST(ProjectFile, BadInputNamesTheLineAndChangesNothing) {
    const struct {
        const char* from;
        const char* to;
        std::size_t line;
    } cases[] = {
        {"      POSITION 1\r\n", "      POSITION one\r\n", 71},
        {"    ISBUS 1 1\r\n", "    ISBUS 1 x\r\n", 45},
        {"  TEMPO 96 4 4\r\n", "  TEMPO 0 4 4\r\n", 1},
        {"  <PROJBAY\r\n  >\r\n", "  <PROJBAY\r\n", 1},  // the project block is then never closed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = kFixtureProject;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        auto project = loaded(kFixtureProject);
        const std::string before = describe(*project);
        try {
            loadProjectText(*project, text);
            ADD_FAILURE() << "loaded";
        } catch (const sim::projectfile::ConversionError& error) {
            EXPECT_EQ(error.line(), c.line) << error.what();
        } catch (const sim::rpp::ParseError& error) {
            EXPECT_EQ(error.line(), c.line) << error.what();
        }
        EXPECT_EQ(describe(*project), before);
    }
}

}  // namespace
}  // namespace owltest
