// Envelope visibility through state chunks, on a stand-in whose chunk getters behave like the
// host's: they copy what fits into the caller's buffer and report whether the chunk fit.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "model/chunk_reading.h"
#include "model/envelope_visibility.h"
#include "model/standard_envelopes.h"

namespace owltest {
namespace {

struct ChunkHost {
    std::map<const void*, std::string> chunks;
    std::vector<std::vector<TrackEnvelope*>> tracks;  // envelopes per track
    std::vector<int> getSizes;                        // buffer size of every getter call
    std::vector<std::string> writes;                  // "<isundo> <chunk>" per setter call
    bool failWithoutWriting = false;                  // the getter fails on a small buffer, writes nothing
    bool cutsAndSucceeds = false;                     // the getter cuts to a small buffer and says it did fine
    std::vector<int> commands;
};
ChunkHost* g_host = nullptr;

bool getChunk(const void* handle, char* buffer, int size) {
    g_host->getSizes.push_back(size);
    auto found = g_host->chunks.find(handle);
    if (found == g_host->chunks.end() || size <= 0) return false;
    const std::string& chunk = found->second;
    const bool fits = chunk.size() < static_cast<std::size_t>(size);
    if (!fits && g_host->failWithoutWriting) return false;
    const std::size_t copied = fits ? chunk.size() : static_cast<std::size_t>(size) - 1;
    std::memcpy(buffer, chunk.data(), copied);
    buffer[copied] = '\0';
    return fits || g_host->cutsAndSucceeds;
}
bool setChunk(const void* handle, const char* text, bool isUndo) {
    g_host->chunks[handle] = text;
    g_host->writes.push_back(std::string(isUndo ? "1 " : "0 ") + text);
    return true;
}

bool getEnvelopeChunk(TrackEnvelope* env, char* buf, int size, bool) {
    return getChunk(env, buf, size);
}
bool setEnvelopeChunk(TrackEnvelope* env, const char* text, bool isUndo) {
    return setChunk(env, text, isUndo);
}
bool getItemChunk(MediaItem* item, char* buf, int size, bool) {
    return getChunk(item, buf, size);
}
bool setItemChunk(MediaItem* item, const char* text, bool isUndo) {
    return setChunk(item, text, isUndo);
}
bool getTrackChunk(MediaTrack* track, char* buf, int size, bool) {
    return getChunk(track, buf, size);
}

MediaTrack* trackHandle(std::size_t index) {
    return reinterpret_cast<MediaTrack*>(index + 1);
}
std::size_t trackIndex(MediaTrack* track) {
    return reinterpret_cast<std::size_t>(track) - 1;
}
int countTracks(ReaProject*) {
    return static_cast<int>(g_host->tracks.size());
}
MediaTrack* getTrack(ReaProject*, int index) {
    return index >= 0 && index < countTracks(nullptr) ? trackHandle(static_cast<std::size_t>(index))
                                                      : nullptr;
}
int countTrackEnvelopes(MediaTrack* track) {
    return static_cast<int>(g_host->tracks.at(trackIndex(track)).size());
}
TrackEnvelope* getTrackEnvelope(MediaTrack* track, int index) {
    return g_host->tracks.at(trackIndex(track)).at(static_cast<std::size_t>(index));
}
void mainOnCommand(int command, int flag) {
    EXPECT_EQ(flag, 0);
    g_host->commands.push_back(command);
}

// An envelope chunk whose "VIS " line comes after `before` bytes of other lines, with `points`
// points after it.
std::string envelopeChunk(const char* vis, std::size_t before = 0, int points = 2) {
    std::string chunk = "<VOLENV2\nEGUID {0D6E6E2C-2E43-4F0B-A2A6-1C2E6A0F5B11}\n";
    if (before > 0) chunk += "ACT 1 -1 " + std::string(before, '7') + "\n";
    chunk += std::string("VIS ") + vis + "\nLANEHEIGHT 0 0\nARM 0\nDEFSHAPE 0 -1 -1\n";
    for (int i = 0; i < points; ++i) chunk += "PT " + std::to_string(i) + ".000000 0.5 0\n";
    return chunk + ">\n";
}

class EnvelopeVisibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_host = &m_host;
        ::GetEnvelopeStateChunk = &getEnvelopeChunk;
        ::SetEnvelopeStateChunk = &setEnvelopeChunk;
        ::GetItemStateChunk = &getItemChunk;
        ::SetItemStateChunk = &setItemChunk;
        ::GetTrackStateChunk = &getTrackChunk;
        ::CountTracks = &countTracks;
        ::GetTrack = &getTrack;
        ::CountTrackEnvelopes = &countTrackEnvelopes;
        ::GetTrackEnvelope = &getTrackEnvelope;
        ::Main_OnCommand = &mainOnCommand;
    }
    void TearDown() override { g_host = nullptr; }

    TrackEnvelope* envelope(int n) { return reinterpret_cast<TrackEnvelope*>(&m_handles[n]); }
    MediaItem* item() { return reinterpret_cast<MediaItem*>(&m_handles[9]); }

    ChunkHost m_host;
    char m_handles[10] = {};
};

TEST_F(EnvelopeVisibilityTest, ReadsBothFlagsFromTheBeginningOfTheChunk) {
    m_host.chunks[envelope(0)] = envelopeChunk("1 0 1", 0, 20000);
    m_host.chunks[envelope(1)] = envelopeChunk("0 1 1", 0, 20000);
    EXPECT_TRUE(GetEnvelopeVis(envelope(0)));
    EXPECT_TRUE(GetEnvelopeInMediaLane(envelope(0)));
    EXPECT_FALSE(GetEnvelopeVis(envelope(1)));
    EXPECT_FALSE(GetEnvelopeInMediaLane(envelope(1)));
    for (int size : m_host.getSizes) EXPECT_EQ(size, 200);  // a prefix was enough every time
}

TEST_F(EnvelopeVisibilityTest, AVisLineBeyondThePrefixIsFoundInTheWholeChunk) {
    for (std::size_t before : {150u, 180u, 190u, 400u}) {
        m_host.chunks[envelope(0)] = envelopeChunk("1 0 1", before);
        EXPECT_TRUE(GetEnvelopeVis(envelope(0))) << before;
        EXPECT_TRUE(GetEnvelopeInMediaLane(envelope(0))) << before;
    }
    m_host.failWithoutWriting = true;
    EXPECT_TRUE(GetEnvelopeVis(envelope(0)));
}

TEST_F(EnvelopeVisibilityTest, AChunkWithoutVisReadsHiddenAndIsNotWritten) {
    m_host.chunks[envelope(0)] = "<VOLENV2\nACT 1 -1\n>\n";
    EXPECT_FALSE(GetEnvelopeVis(envelope(0)));
    EXPECT_FALSE(GetEnvelopeInMediaLane(envelope(0)));
    SetEnvelopeVis(envelope(0), true);
    EXPECT_TRUE(m_host.writes.empty());
    EXPECT_FALSE(GetEnvelopeVis(envelope(5)));  // the host has no chunk for it
}

TEST_F(EnvelopeVisibilityTest, SettingVisibilityWritesAHugeChunkBackWholeWithOneCharacterChanged) {
    // Whether a host cuts a chunk to a small buffer and fails, or cuts it and reports success, the
    // chunk written back is the whole one.
    for (bool cutsAndSucceeds : {false, true}) {
        m_host.cutsAndSucceeds = cutsAndSucceeds;
        m_host.writes.clear();
        const std::string before = envelopeChunk("0 1 1", 0, 100000);  // over 2 MB
        ASSERT_GT(before.size(), 2000000u);
        m_host.chunks[envelope(0)] = before;
        SetEnvelopeVis(envelope(0), true);
        ASSERT_EQ(m_host.writes.size(), 1u) << cutsAndSucceeds;
        EXPECT_EQ(m_host.writes[0].substr(0, 2), "0 ");
        const std::string& after = m_host.chunks[envelope(0)];
        ASSERT_EQ(after.size(), before.size()) << cutsAndSucceeds;
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
        EXPECT_EQ(changed, 1);
        EXPECT_TRUE(GetEnvelopeVis(envelope(0)));
    }
}

TEST_F(EnvelopeVisibilityTest, AChunkThatCannotBeReadWholeIsNeverWrittenBack) {
    m_host.failWithoutWriting = true;
    m_host.chunks[envelope(0)] = envelopeChunk("0 1 1", 0, 100000);
    m_host.chunks[item()] = "<ITEM\n" + envelopeChunk("1 0 1", 0, 100000) + ">\n";
    SetEnvelopeVis(envelope(0), true);
    HideEnvelopes(item());
    EXPECT_TRUE(m_host.writes.empty());
}

TEST_F(EnvelopeVisibilityTest, HidingATracksEnvelopesWritesEachAsAnUndoableChange) {
    m_host.tracks = {{envelope(0), envelope(1), envelope(2)}};
    m_host.chunks[envelope(0)] = envelopeChunk("1 0 1", 0, 50000);
    m_host.chunks[envelope(1)] = envelopeChunk("0 1 1");
    m_host.chunks[envelope(2)] = envelopeChunk("1 1 1");
    EXPECT_TRUE(IsAnyTrackEnvVisible());
    HideEnvelopes(trackHandle(0));
    EXPECT_EQ(m_host.writes.size(), 3u);
    for (const std::string& write : m_host.writes) EXPECT_EQ(write.substr(0, 2), "1 ");
    EXPECT_EQ(m_host.chunks[envelope(0)], envelopeChunk("0 0 1", 0, 50000));
    EXPECT_EQ(m_host.chunks[envelope(2)], envelopeChunk("0 1 1"));
    EXPECT_FALSE(IsAnyTrackEnvVisible());
}

TEST_F(EnvelopeVisibilityTest, AnyVisibleEnvelopeOnAnyTrackCounts) {
    EXPECT_FALSE(IsAnyTrackEnvVisible());
    m_host.tracks = {{}, {envelope(0), envelope(1)}};
    m_host.chunks[envelope(0)] = envelopeChunk("0 1 1");
    m_host.chunks[envelope(1)] = envelopeChunk("1 1 1");
    EXPECT_TRUE(IsAnyTrackEnvVisible());
}

TEST_F(EnvelopeVisibilityTest, HidingAnItemsEnvelopesHidesThoseOfEveryTake) {
    const std::string take1 =
        "<SOURCE WAVE\nFILE \"/audio/ELVIS 1.wav\"\n>\n" + envelopeChunk("1 1 1", 0, 60000);
    const std::string take2 = "NAME \"TV VIS 1\"\n" + envelopeChunk("1 0 1");
    m_host.chunks[item()] = "<ITEM\nPOSITION 1\n" + take1 + "TAKE\n" + take2 + ">\n";
    HideEnvelopes(item());
    ASSERT_EQ(m_host.writes.size(), 1u);
    EXPECT_EQ(m_host.writes[0].substr(0, 2), "1 ");
    const std::string hidden1 =
        "<SOURCE WAVE\nFILE \"/audio/ELVIS 1.wav\"\n>\n" + envelopeChunk("0 1 1", 0, 60000);
    const std::string hidden2 = "NAME \"TV VIS 1\"\n" + envelopeChunk("0 0 1");
    EXPECT_EQ(m_host.chunks[item()], "<ITEM\nPOSITION 1\n" + hidden1 + "TAKE\n" + hidden2 + ">\n");
}

TEST_F(EnvelopeVisibilityTest, ChunksAreReadWholeWhateverTheirSize) {
    const MediaTrack* track = trackHandle(3);
    for (std::size_t size : {0u, 10u, 65535u, 65536u, 65537u, 5000000u}) {
        m_host.chunks[track] = std::string(size, 'x');
        std::string chunk = "stale";
        ASSERT_TRUE(ReadStateChunk(trackHandle(3), chunk)) << size;
        EXPECT_EQ(chunk, m_host.chunks[track]);
    }
    std::string chunk = "stale";
    EXPECT_FALSE(ReadStateChunk(trackHandle(4), chunk));
    EXPECT_EQ(chunk, "");
    EXPECT_EQ(m_host.getSizes.back(), 64 * 1024);  // a plain failure is not retried with more room
}

TEST_F(EnvelopeVisibilityTest, PrefixReadsTellWholeFromCut) {
    m_host.chunks[envelope(0)] = std::string(198, 'a');
    // A text that fills the buffer may have been cut to it: it counts as a prefix.
    m_host.chunks[envelope(1)] = std::string(199, 'b');
    std::string chunk;
    EXPECT_EQ(ReadStateChunkPrefix(envelope(0), 200, chunk), ChunkPart::Whole);
    EXPECT_EQ(chunk, std::string(198, 'a'));
    EXPECT_EQ(ReadStateChunkPrefix(envelope(1), 200, chunk), ChunkPart::Prefix);
    EXPECT_EQ(chunk, std::string(199, 'b'));
    EXPECT_EQ(ReadStateChunkPrefix(envelope(2), 200, chunk), ChunkPart::None);
    EXPECT_EQ(chunk, "");
}

TEST_F(EnvelopeVisibilityTest, StandardEnvelopesRunTheHostCommandsThatAddThem) {
    for (const char* name :
         {"Volume", "Volume (Pre-FX)", "Pan", "Pan (Pre-FX)", "Mute", "Pitch", "Width", ""}) {
        AddTrackEnvelope(name);
        AddTakeEnvelope(name);
    }
    AddTrackEnvelope(nullptr);
    AddTakeEnvelope(nullptr);
    EXPECT_EQ(m_host.commands, (std::vector<int>{40406, 40693, 40408, 40407, 40694, 40409, 40867, 41612}));
}

}  // namespace
}  // namespace owltest
