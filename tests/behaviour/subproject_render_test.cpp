// 42332 "File: Save project and render RPP-PROX", saving through the save dialog, and inserting the
// written proxy back as media: the files land where the user chose, with the range of the =START and
// =END markers, and a reload gives back what was saved.
#include <filesystem>
#include <fstream>

#include "render/wav_file.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

constexpr int kRenderProxy = 42332;

class SubprojectRenderTest : public ScenarioFixture {
protected:
    std::string file(const std::string& name) const { return (m_files.path() / name).string(); }
    void render() { scenario("host-action " + std::to_string(kRenderProxy) + "\n"); }
    void setMasterChannels(int channels) {
        call<SetMediaTrackInfo_Value>(call<GetMasterTrack>(static_cast<ReaProject*>(nullptr)), "I_NCHAN",
                                      static_cast<double>(channels));
    }

    TemporaryDir m_files;
};

TEST_F(SubprojectRenderTest, AnUntitledProjectAsksForAFileAndRendersTheMarkedRange) {
    scenario("track\nitem 1 0 9 name=a\nmarker 2 =START\nmarker 6.5 =END\nanswer save-as " + file("sub.rpp") +
             "\n");
    setMasterChannels(6);
    render();
    EXPECT_EQ(column("messages", "kind"), Strings{"\"save-as\""});
    EXPECT_EQ(column("projects", "file"), Strings{"\"" + file("sub.rpp") + "\""});
    EXPECT_EQ(column("projects", "dirty"), Strings{"0"});
    EXPECT_EQ(column("files", "path"),
              (Strings{"\"" + file("sub.rpp") + "\"", "\"" + file("sub.rpp-PROX") + "\""}));
    EXPECT_EQ(column("files", "kind"), (Strings{"\"project\"", "\"proxy\""}));
    EXPECT_EQ(column("files", "length"), (Strings{"9.000000", "4.500000"}));
    EXPECT_EQ(column("files", "channels"), (Strings{"6", "6"}));
    // The proxy is a WAV of that range at the project's sample rate.
    const auto wav = sim::readWavFormat(file("sub.rpp-PROX"));
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->channels, 6);
    EXPECT_EQ(wav->sampleRate, 44100);
    EXPECT_EQ(wav->frames, 198450);
    EXPECT_EQ(std::filesystem::file_size(file("sub.rpp-PROX")), 44u + 198450u * 6u * 3u);
    EXPECT_TRUE(call<file_exists>(file("sub.rpp-PROX").c_str()));

    // The saved project reads back with its item and markers; a second render writes no dialog.
    scenario("project-tab add\nload " + file("sub.rpp") + "\n");
    EXPECT_EQ(column("items", "end"), Strings{"9.000000"});
    const sim::Markers& markers = simHost().currentProject().markers;
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].name + " " + markers[1].name, "=START =END");
    EXPECT_EQ(markers[1].position, 6.5);
    render();
    EXPECT_EQ(column("messages", "kind"), Strings{"\"save-as\""});
    EXPECT_EQ(column("files", "path").size(), 2u);
}

TEST_F(SubprojectRenderTest, WithoutMarkersTheWholeProjectIsRenderedAndACancelWritesNothing) {
    scenario("track\nitem 1 1 3\nanswer save-as --cancel\n");
    render();
    EXPECT_TRUE(std::filesystem::is_empty(m_files.path()));
    EXPECT_TRUE(column("files", "path").empty());
    EXPECT_EQ(column("projects", "dirty"), Strings{"1"});
    EXPECT_FALSE(call<file_exists>(file("x.rpp-PROX").c_str()));

    scenario("answer save-as " + file("whole.rpp") + "\n");
    render();
    EXPECT_EQ(column("files", "length"), (Strings{"3.000000", "3.000000"}));
    EXPECT_EQ(sim::readWavFormat(file("whole.rpp-PROX"))->frames, 3 * 44100);
}

TEST_F(SubprojectRenderTest, AProxyThatCannotBeWrittenIsReported) {
    // A folder where the proxy file would go.
    std::filesystem::create_directory(file("busy.rpp-PROX"));
    scenario("track\nitem 1 0 1\nanswer save-as " + file("busy.rpp") + "\n");
    render();
    EXPECT_EQ(column("files", "kind"), Strings{"\"project\""});
    const Strings texts = column("messages", "text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[1].find("Could not write " + file("busy.rpp-PROX")), std::string::npos);
}

TEST_F(SubprojectRenderTest, TheProxyIsInsertedOnTheTouchedTrackOrOnANewTrackAfterIt) {
    scenario("track\nitem 1 0 2\nmarker 0 =START\nmarker 2 =END\nanswer save-as " + file("p.rpp") + "\n");
    render();
    const std::string proxy = file("p.rpp-PROX");
    const struct {
        int mode;
        Strings tracks;  // items per track
        Strings files;   // the take files in project order
    } cases[] = {
        {0, {"2", "0", "0"}, {"a.wav", proxy}},
        {1, {"1", "1", "0", "0"}, {"a.wav", proxy}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        scenario("new-project\ntrack\ntrack\ntrack\nitem 1 0 1 name=a\ntouch-track 1\ncursor 3\n");
        EXPECT_EQ(call<InsertMedia>(proxy.c_str(), c.mode), 1);
        Strings items;
        for (const std::string& count : column("tracks", "items")) items.push_back(count);
        EXPECT_EQ(items, c.tracks);
        Strings files;
        for (const std::string& shown : column("takes", "file"))
            files.push_back(shown.substr(1, shown.size() - 2));
        EXPECT_EQ(files, c.files);
        // The proxy's own length and channels, at the edit cursor, selected alone; the cursor moves past it.
        const sim::Source& inserted =
            *simHost().currentProject().tracks.at(c.mode)->items.back()->takes.at(0)->source;
        EXPECT_EQ(inserted.length, 2.0);
        EXPECT_EQ(inserted.channels, 2);
        EXPECT_EQ(column("items", "position").back(), "3.000000");
        EXPECT_EQ(column("items", "selected"), (Strings{"0", "1"}));
        EXPECT_EQ(column("project", "cursor"), Strings{"5.000000"});
        EXPECT_EQ(column("tracks", "touched").at(c.mode), "1");
    }
    // A file that is neither on disk nor known, and the modes not modelled, insert nothing.
    EXPECT_EQ(call<InsertMedia>(file("none.wav").c_str(), 0), 0);
    EXPECT_EQ(call<InsertMedia>(proxy.c_str(), 3), 0);
    EXPECT_EQ(column("items", "position").size(), 2u);
}

TEST_F(SubprojectRenderTest, ATakeLineReadsTheLengthOfAWavOnDisk) {
    sim::WavFormat format;
    format.channels = 1;
    format.sampleRate = 48000;
    format.bitsPerSample = 16;
    format.frames = 72000;
    ASSERT_TRUE(sim::writeSilentWav(file("t.wav"), format));
    // An odd data size is padded to an even one; the frames are the data's.
    format.bitsPerSample = 24;
    format.frames = 3;
    ASSERT_TRUE(sim::writeSilentWav(file("odd.wav"), format));
    EXPECT_EQ(std::filesystem::file_size(file("odd.wav")), 44u + 9u + 1u);
    EXPECT_EQ(sim::readWavFormat(file("odd.wav"))->frames, 3);
    scenario("track\nitem 1 0 1\ntake 1:1 name=second file=" + file("t.wav") + "\ntake 1:1\n");
    EXPECT_EQ(column("takes", "active"), (Strings{"1", "0", "0"}));
    EXPECT_EQ(column("takes", "name"), (Strings{"\"\"", "\"second\"", "\"\""}));
    const auto& takes = simHost().currentProject().tracks.at(0)->items.at(0)->takes;
    ASSERT_EQ(takes.size(), 3u);
    EXPECT_EQ(takes[1]->source->length, 1.5);
    EXPECT_EQ(takes[2]->source->length, 1.0);
    EXPECT_EQ(column("takes", "channels"), (Strings{"2", "1", "2"}));
    EXPECT_NE(errorOfLines("take 1:2\n").find("1:2"), std::string::npos);
}

TEST_F(SubprojectRenderTest, AWavIsReadPastChunksItDoesNotKnowAndOtherFilesAreNoWav) {
    // A header the host could write with a LIST chunk of odd size (padded) before the data.
    std::string wav = std::string("RIFF") + std::string(4, '\0') + "WAVE" + "fmt " +
                      std::string("\x10\0\0\0", 4) + std::string("\x01\0\x02\0", 4) +
                      std::string("\x80\xbb\0\0", 4) + std::string(4, '\0') + std::string("\x04\0\x10\0", 4) +
                      "LIST" + std::string("\x03\0\0\0", 4) + "abc" + '\0' + "data" +
                      std::string("\x40\0\0\0", 4) + std::string(64, '\0');
    std::ofstream(file("list.wav"), std::ios::binary) << wav;
    const auto read = sim::readWavFormat(file("list.wav"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->channels, 2);
    EXPECT_EQ(read->sampleRate, 48000);
    EXPECT_EQ(read->frames, 16);
    std::ofstream(file("text.wav")) << "not a wav";
    EXPECT_FALSE(sim::readWavFormat(file("text.wav")).has_value());
    EXPECT_FALSE(sim::readWavFormat(file("missing.wav")).has_value());
}

}  // namespace
}  // namespace owltest
