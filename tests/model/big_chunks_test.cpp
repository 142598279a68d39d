// Envelope visibility on big chunks: an item whose MIDI source is 2 MB of events and a track envelope
// of 100,000 points come through every visibility change with nothing changed but their VIS flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/envelope_visibility.h"
#include "model_fixture.h"
#include "projectfile/chunks.h"
#include "projectfile/project_file.h"

namespace owltest {
namespace {

constexpr int kEnvelopePoints = 100000;
constexpr std::size_t kMidiBytes = 2 * 1024 * 1024;

// A shown envelope block; `points` points, alternating between two values.
std::string envelopeBlock(const std::string& tag, int number, int points) {
    std::string text = "<" + tag + "\nEGUID {8F4D1C52-6A0B-4E3D-9C7A-1B2E3F4051" +
                       std::to_string(10 + number) +
                       "}\nACT 1 -1\nVIS 1 1 1\nLANEHEIGHT 0 0\nARM 0\nDEFSHAPE 0 -1 -1\n";
    for (int i = 0; i < points; ++i)
        text += "PT " + std::to_string(i * 0.01) + (i % 2 ? " 0.5" : " 1") + " 0\n";
    return text + ">\n";
}

// One track with every standard envelope, its volume envelope the big one, and one item whose take has
// a MIDI source of kMidiBytes and every standard take envelope: no visibility change has anything to
// add, so that any other change shows.
std::string bigProject() {
    std::string text = "<REAPER_PROJECT 0.1 \"7.0/linux-x86_64\" 1700000000\n";
    text += "<TRACK {8F4D1C52-6A0B-4E3D-9C7A-1B2E3F405060}\nNAME big\n";
    text += envelopeBlock("VOLENV2", 0, kEnvelopePoints);
    int number = 1;
    for (const char* tag : {"VOLENV", "PANENV2", "PANENV", "MUTEENV"})
        text += envelopeBlock(tag, number++, 2);
    text += "<ITEM\nPOSITION 0\nLENGTH 1000\nIGUID {8F4D1C52-6A0B-4E3D-9C7A-1B2E3F405062}\nNAME clip\n";
    text += "<SOURCE MIDI\nHASDATA 1 960 QN\n";
    const std::size_t sourceStart = text.size();
    for (int i = 0; text.size() - sourceStart < kMidiBytes; ++i)
        text += i % 2 ? "E 240 80 3c 00\n" : "E 240 90 3c 60\n";
    text += ">\n";
    for (const char* tag : {"VOLENV", "PANENV", "MUTEENV", "PITCHENV"})
        text += envelopeBlock(tag, number++, 2);
    return text + ">\n>\n>\n";
}

bool isVisFlag(const std::string& chunk, std::size_t at) {
    return at >= 4 && chunk.compare(at - 4, 4, "VIS ") == 0 && (at == 4 || chunk[at - 5] == '\n');
}

// Empty when `after` is `before` with at most its VIS flags changed; otherwise where it is not.
std::string onlyVisFlagsChanged(const std::string& before, const std::string& after) {
    if (after.size() != before.size())
        return "length " + std::to_string(before.size()) + " became " + std::to_string(after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (after[i] == before[i]) continue;
        if (!isVisFlag(before, i) || (after[i] != '0' && after[i] != '1'))
            return "changed at " + std::to_string(i) + ": ..." + before.substr(i < 40 ? 0 : i - 40, 80) +
                   "...";
    }
    return {};
}

class BigChunksTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        sim::projectfile::loadProjectText(project(), bigProject());
        m_track = project().tracks.at(0).get();
        ASSERT_EQ(m_track->envelopes.size(), 5u);
        ASSERT_EQ(m_track->items.at(0)->takes.at(0)->envelopes.size(), 4u);
        ASSERT_EQ(m_track->envelopes[0]->points.size(), static_cast<std::size_t>(kEnvelopePoints));
        ASSERT_EQ(m_track->items.size(), 1u);
        m_track->selected = true;
        m_track->items[0]->selected = true;
        project().selectionChanged();
    }

public:
    sim::Item& item() { return *m_track->items[0]; }
    sim::Envelope& trackEnvelope() { return *m_track->envelopes[0]; }
    MediaItem* itemHandle() { return sim::handle<MediaItem>(&item()); }
    MediaTrack* trackHandle() { return sim::handle<MediaTrack>(m_track); }
    TrackEnvelope* envelopeHandle() { return sim::handle<TrackEnvelope>(&trackEnvelope()); }

protected:
    // The track's chunk: its envelopes and its item, whole.
    std::string chunk() { return sim::projectfile::trackChunk(*m_track); }

    // Checks the chunk against `before` and makes it the one to compare with next.
    void expectOnlyVisFlagsChanged(std::string& before, const std::string& what) {
        std::string after = chunk();
        EXPECT_EQ(onlyVisFlagsChanged(before, after), "") << what;
        before = std::move(after);
    }

    static int shown(const std::vector<std::unique_ptr<sim::Envelope>>& envelopes) {
        int count = 0;
        for (const auto& envelope : envelopes) count += envelope->visible;
        return count;
    }
    static std::vector<bool> visibility(const std::vector<std::unique_ptr<sim::Envelope>>& envelopes) {
        std::vector<bool> visible;
        for (const auto& envelope : envelopes) visible.push_back(envelope->visible);
        return visible;
    }

    sim::Track* m_track = nullptr;
};

TEST_F(BigChunksTest, VisibilityFunctionsChangeOnlyTheFlags) {
    const struct {
        const char* what;
        void (*change)(BigChunksTest&);
        int trackEnvelopesShown;
        int takeEnvelopesShown;
    } cases[] = {
        {"hide the track's volume envelope",
         [](BigChunksTest& t) { SetEnvelopeVis(t.envelopeHandle(), false); }, 4, 4},
        {"show it again", [](BigChunksTest& t) { SetEnvelopeVis(t.envelopeHandle(), true); }, 5, 4},
        {"hide the track's envelopes", [](BigChunksTest& t) { HideEnvelopes(t.trackHandle()); }, 0, 4},
        {"hide the item's envelopes", [](BigChunksTest& t) { HideEnvelopes(t.itemHandle()); }, 0, 0},
    };
    std::string before = chunk();
    ASSERT_GT(before.size(), kMidiBytes + static_cast<std::size_t>(kEnvelopePoints) * 8);
    for (const auto& c : cases) {
        c.change(*this);
        expectOnlyVisFlagsChanged(before, c.what);
        EXPECT_EQ(shown(m_track->envelopes), c.trackEnvelopesShown) << c.what;
        EXPECT_EQ(shown(item().takes[0]->envelopes), c.takeEnvelopesShown) << c.what;
        EXPECT_EQ(GetEnvelopeVis(envelopeHandle()), trackEnvelope().visible) << c.what;
        EXPECT_EQ(trackEnvelope().points.size(), static_cast<std::size_t>(kEnvelopePoints)) << c.what;
    }
}

bool isVisibilityCommand(const std::string& name) {
    for (const char* start :
         {"Envelope: Hide", "Envelope: Toggle", "Envelope: Make Envelope Visible", "Envelope: Auto Display"})
        if (name.rfind(start, 0) == 0) return true;
    return false;
}

// The extension's envelope visibility commands as registered, then the host's own envelope
// visibility toggles, run one after the other on the selected track and item.
TEST_F(BigChunksTest, EnvelopeVisibilityCommandsChangeOnlyTheFlags) {
    std::string before = chunk();
    for (const sim::RegisteredAction& action : host().registrations.actions()) {
        if (!isVisibilityCommand(action.name)) continue;
        run(action.idString);
        expectOnlyVisFlagsChanged(before, action.idString);
    }
    const std::vector<bool> trackWas = visibility(m_track->envelopes);
    const std::vector<bool> takeWas = visibility(item().takes[0]->envelopes);
    for (const int number : {40406, 40407, 40408, 40409, 40867, 40693, 40694, 41612}) {
        host().runCommand(number, nullptr);
        expectOnlyVisFlagsChanged(before, std::to_string(number));
    }
    // Each toggle turned its envelope round: every track envelope, and each take envelope but mute.
    const std::vector<bool> trackIs = visibility(m_track->envelopes);
    const std::vector<bool> takeIs = visibility(item().takes[0]->envelopes);
    for (std::size_t e = 0; e < trackWas.size(); ++e)
        EXPECT_NE(trackIs.at(e), trackWas[e]) << "track envelope " << e;
    for (std::size_t e = 0; e < takeWas.size(); ++e) {
        const bool mute = item().takes[0]->envelopes[e]->name == "Mute";
        EXPECT_EQ(takeIs.at(e), mute ? takeWas[e] : !takeWas[e]) << "take envelope " << e;
    }
    EXPECT_EQ(m_track->envelopes.size(), 5u);
    EXPECT_EQ(item().takes[0]->envelopes.size(), 4u);
}

}  // namespace
}  // namespace owltest
