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

std::string bigProject() {
    std::string text = "<REAPER_PROJECT 0.1 \"7.0/linux-x86_64\" 1700000000\n";
    text += "<TRACK {8F4D1C52-6A0B-4E3D-9C7A-1B2E3F405060}\nNAME big\n";
    text +=
        "<VOLENV2\nEGUID {8F4D1C52-6A0B-4E3D-9C7A-1B2E3F405061}\nACT 1 -1\nVIS 1 1 1\nLANEHEIGHT 0 0\n"
        "ARM 0\nDEFSHAPE 0 -1 -1\n";
    for (int i = 0; i < kEnvelopePoints; ++i)
        text += "PT " + std::to_string(i * 0.01) + " " + (i % 2 ? "0.5" : "1") + " 0\n";
    text += ">\n<ITEM\nPOSITION 0\nLENGTH 1000\nIGUID {8F4D1C52-6A0B-4E3D-9C7A-1B2E3F405062}\nNAME clip\n";
    text += "<SOURCE MIDI\nHASDATA 1 960 QN\n";
    const std::size_t sourceStart = text.size();
    for (int i = 0; text.size() - sourceStart < kMidiBytes; ++i)
        text += i % 2 ? "E 240 80 3c 00\n" : "E 240 90 3c 60\n";
    text +=
        ">\n<VOLENV\nEGUID {8F4D1C52-6A0B-4E3D-9C7A-1B2E3F405063}\nACT 1 -1\nVIS 1 1 1\nLANEHEIGHT 0 0\n"
        "ARM 0\nDEFSHAPE 0 -1 -1\nPT 0 1 0\nPT 10 0.5 0\n>\n";
    text += ">\n>\n>\n";
    return text;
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
        ASSERT_EQ(m_track->envelopes.size(), 1u);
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
    std::vector<std::string> chunks() {
        return {sim::projectfile::itemChunk(item()), sim::projectfile::envelopeChunk(trackEnvelope())};
    }

    // Checks the chunks against `before` and makes them the chunks to compare with next.
    void expectOnlyVisFlagsChanged(std::vector<std::string>& before, const std::string& what) {
        std::vector<std::string> after = chunks();
        const char* names[] = {"item", "track envelope"};
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(onlyVisFlagsChanged(before[i], after[i]), "") << what << ", " << names[i] << " chunk";
        before = std::move(after);
    }

private:
    sim::Track* m_track = nullptr;
};

TEST_F(BigChunksTest, VisibilityFunctionsChangeOnlyTheFlags) {
    const struct {
        const char* what;
        void (*change)(BigChunksTest&);
        bool trackEnvelopeShown;
        bool takeEnvelopeShown;
    } cases[] = {
        {"hide the track envelope", [](BigChunksTest& t) { SetEnvelopeVis(t.envelopeHandle(), false); },
         false, true},
        {"show it again", [](BigChunksTest& t) { SetEnvelopeVis(t.envelopeHandle(), true); }, true, true},
        {"hide the track's envelopes", [](BigChunksTest& t) { HideEnvelopes(t.trackHandle()); }, false, true},
        {"hide the item's envelopes", [](BigChunksTest& t) { HideEnvelopes(t.itemHandle()); }, false, false},
    };
    std::vector<std::string> before = chunks();
    ASSERT_GT(before[0].size(), kMidiBytes);
    ASSERT_GT(before[1].size(), static_cast<std::size_t>(kEnvelopePoints) * 8);
    for (const auto& c : cases) {
        c.change(*this);
        expectOnlyVisFlagsChanged(before, c.what);
        EXPECT_EQ(GetEnvelopeVis(envelopeHandle()), c.trackEnvelopeShown) << c.what;
        EXPECT_EQ(item().takes[0]->envelopes.at(0)->visible, c.takeEnvelopeShown) << c.what;
        EXPECT_EQ(trackEnvelope().points.size(), static_cast<std::size_t>(kEnvelopePoints)) << c.what;
    }
}

// Every registered envelope command and the host's own envelope visibility toggles, run one after
// the other on the selected track and item.
TEST_F(BigChunksTest, EnvelopeCommandsChangeOnlyTheFlags) {
    std::vector<std::string> ids;
    for (const sim::RegisteredAction& action : host().registrations.actions())
        if (action.name.find("Envelope") != std::string::npos) ids.push_back(action.idString);
    ASSERT_FALSE(ids.empty());
    std::vector<std::string> before = chunks();
    for (const std::string& id : ids) {
        run(id);
        expectOnlyVisFlagsChanged(before, id);
    }
    // Track volume, then take volume envelope visibility, each toggled off and on again.
    for (const int number : {40406, 40406, 40693, 40693}) {
        host().runCommand(number, nullptr);
        expectOnlyVisFlagsChanged(before, std::to_string(number));
    }
    EXPECT_TRUE(trackEnvelope().visible);
    EXPECT_TRUE(item().takes[0]->envelopes.at(0)->visible);
}

}  // namespace
}  // namespace owltest
