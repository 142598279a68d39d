// Razor edits against the headless host's per-track razor text, items and envelopes.
#include "model/razor_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "model/razor_items.h"
#include "model/razor_text.h"
#include "model_fixture.h"

namespace owltest {
namespace {

class RazorEditTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        m_first = addTrack();
        m_second = addTrack();
    }
    static std::string& text(MediaTrack* track) { return simTrack(track).razorEdits; }
    static std::vector<MediaItem*> trackItems(MediaTrack* track) {
        std::vector<MediaItem*> out;
        for (const auto& item : simTrack(track).items) out.push_back(sim::handle<MediaItem>(item.get()));
        return out;
    }

    MediaTrack* m_first = nullptr;
    MediaTrack* m_second = nullptr;
};

TEST_F(RazorEditTest, AProjectWithoutTracksHasNoAreas) {
    project().deleteTrack(simTrack(m_second));
    project().deleteTrack(simTrack(m_first));
    std::vector<RazorEdit> areas(1);
    Get(areas);
    EXPECT_TRUE(areas.empty());
    EXPECT_FALSE(RazorEditExists());
    std::vector<MediaTrack*> tracks = {nullptr};
    GetRazorEditTracks(tracks);
    EXPECT_TRUE(tracks.empty());
}

TEST_F(RazorEditTest, ReadsMediaAndEnvelopeAreasInTrackAndTextOrder) {
    MediaItem* inside = addItem(m_second, 1.0, 1.0);
    addItem(m_second, 5.0, 1.0);
    MediaItem* across = addItem(m_second, 2.5, 2.0);
    sim::Envelope& volume = project().addEnvelope(simTrack(m_second), "Volume", "VOLENV2");
    text(m_first) = "7 8";
    text(m_second) = "0.5 3.0 \"\" 0 1,2.0 4.0 \"" + volume.guid +
                     "\" 0.25 0.5,1 2 \"{00000000-0000-0000-0000-0000000000AA}\"";

    std::vector<RazorEdit> areas;
    Get(areas);
    ASSERT_EQ(areas.size(), 4u);
    EXPECT_EQ(areas[0].track, m_first);
    EXPECT_EQ(areas[0].start, 7.0);
    EXPECT_EQ(areas[0].bottom, 1.0);
    EXPECT_TRUE(areas[0].items.empty());

    EXPECT_EQ(areas[1].track, m_second);
    EXPECT_EQ(areas[1].start, 0.5);
    EXPECT_EQ(areas[1].end, 3.0);
    EXPECT_EQ(areas[1].GUID, "");
    EXPECT_FALSE(areas[1].isEnvelope);
    EXPECT_EQ(areas[1].envelope, nullptr);
    EXPECT_EQ(areas[1].items, (std::vector<MediaItem*>{inside, across}));

    EXPECT_EQ(areas[2].GUID, volume.guid);
    EXPECT_TRUE(areas[2].isEnvelope);
    EXPECT_EQ(areas[2].envelope, sim::handle<TrackEnvelope>(&volume));
    EXPECT_EQ(areas[2].top, 0.25);
    EXPECT_EQ(areas[2].bottom, 0.5);
    EXPECT_TRUE(areas[2].items.empty());

    EXPECT_TRUE(areas[3].isEnvelope);  // a GUID the track does not know
    EXPECT_EQ(areas[3].envelope, nullptr);
}

TEST_F(RazorEditTest, AListReadAgainHoldsOnlyWhatTheTracksHoldNow) {
    MediaItem* item = addItem(m_first, 1.0, 1.0);
    sim::Envelope& volume = project().addEnvelope(simTrack(m_second), "Volume", "VOLENV2");
    text(m_first) = "0 5,1 1.5,6 7";
    std::vector<RazorEdit> areas;
    Get(areas);
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[1].items, std::vector<MediaItem*>{item});

    // Each area read into an element that held another one keeps nothing of it.
    text(m_first) = "";
    text(m_second) = "3 4 \"" + volume.guid + "\" 0.25 0.5,8 9";
    Get(areas);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].track, m_second);
    EXPECT_EQ(areas[0].GUID, volume.guid);
    EXPECT_EQ(areas[0].envelope, sim::handle<TrackEnvelope>(&volume));
    EXPECT_TRUE(areas[0].items.empty());
    EXPECT_EQ(areas[0].top, 0.25);
    EXPECT_EQ(areas[1].start, 8.0);
    EXPECT_EQ(areas[1].GUID, "");
    EXPECT_FALSE(areas[1].isEnvelope);
    EXPECT_EQ(areas[1].envelope, nullptr);
    EXPECT_EQ(areas[1].top, 0.0);
    EXPECT_EQ(areas[1].bottom, 1.0);

    text(m_second) = "";
    Get(areas);
    EXPECT_TRUE(areas.empty());
}

TEST_F(RazorEditTest, SetREWritesTheNewAreaFirstInOrderAndNothingForAnEmptyArea) {
    RazorEdit reversed(m_first, 2.0, 1.0);
    reversed.SetRE();
    EXPECT_EQ(text(m_first), "1.000000 2.000000 \"\" 0.000000 1.000000");
    EXPECT_EQ(reversed.start, 1.0);
    EXPECT_EQ(reversed.end, 2.0);

    RazorEdit later(m_first, 5.5, 6.25);
    later.SetRE();
    EXPECT_EQ(text(m_first),
              "5.500000 6.250000 \"\" 0.000000 1.000000,1.000000 2.000000 \"\" 0.000000 1.000000");

    const std::string before = text(m_first);
    RazorEdit empty(m_first, 1.0, 1.0);
    empty.SetRE();
    EXPECT_EQ(text(m_first), before);
}

TEST_F(RazorEditTest, LongTextsAreReadAndExtendedWhole) {
    for (int i = 0; i < 150; ++i) RazorEdit(m_first, 300.0 - 2 * i, 301.0 - 2 * i).SetRE();
    ASSERT_GT(text(m_first).size(), 5000u);
    std::vector<RazorEdit> areas;
    Get(areas);
    ASSERT_EQ(areas.size(), 150u);
    for (std::size_t i = 1; i < areas.size(); ++i) EXPECT_LT(areas[i - 1].start, areas[i].start);
    EXPECT_EQ(areas.back().start, 300.0);

    RazorEdit envelopeArea(m_first, 1.0, 2.0);
    envelopeArea.GUID = "{" + std::string(200, 'E') + "}";
    envelopeArea.SetRE();
    Get(areas);
    ASSERT_EQ(areas.size(), 151u);
    EXPECT_EQ(areas[0].GUID, envelopeArea.GUID);
}

TEST_F(RazorEditTest, CopyingAddingClearingAndTesting) {
    MediaTrack* third = addTrack();
    const std::string source = "1 2 \"{6B1F3C2A-0000-4E7B-9C11-ABCDEF012345}\" 0 0.5";
    text(m_first) = source;
    EXPECT_TRUE(RazorEditExists());
    EXPECT_TRUE(TrackHasRazorEdit(m_first));
    EXPECT_FALSE(TrackHasRazorEdit(m_second));

    AddRazorEdit(m_first, m_second);  // onto an empty track: exactly the text
    EXPECT_EQ(text(m_second), source);
    text(m_second) = "5 6";
    AddRazorEdit(m_first, m_second);
    EXPECT_EQ(text(m_second), source + ",5 6");
    AddRazorEdit(third, m_second);  // nothing to add
    EXPECT_EQ(text(m_second), source + ",5 6");

    CopyRazorEdit(m_second, third);
    EXPECT_EQ(text(third), source + ",5 6");
    std::vector<MediaTrack*> tracks;
    GetRazorEditTracks(tracks);
    EXPECT_EQ(tracks, (std::vector<MediaTrack*>{m_first, m_second, third}));

    CopyRazorEdit("9 10", std::vector<MediaTrack*>{m_first, third});
    EXPECT_EQ(text(m_first), "9 10");
    EXPECT_EQ(text(third), "9 10");
    CopyRazorEdit(m_second, std::vector<MediaTrack*>{m_first});
    EXPECT_EQ(text(m_first), source + ",5 6");

    ClearRazorEdits();
    EXPECT_FALSE(RazorEditExists());
    GetRazorEditTracks(tracks);
    EXPECT_TRUE(tracks.empty());
}

TEST_F(RazorEditTest, BoundsOverAllAreas) {
    std::vector<RazorEdit> areas = {RazorEdit(m_first, 5.0, 6.0), RazorEdit(m_second, 0.0, 1.0)};
    double start = -1.0, end = -1.0;
    GetREBounds({}, start, end);
    EXPECT_EQ(start, -1.0);
    EXPECT_EQ(end, -1.0);
    GetREBounds(areas, start, end);
    EXPECT_EQ(start, 0.0);
    EXPECT_EQ(end, 6.0);
}

TEST_F(RazorEditTest, SplittingAtAnAreaInsideAnItemMakesThreeItemsAndAroundItNone) {
    MediaItem* split = addItem(m_first, 0.0, 10.0);
    MediaItem* whole = addItem(m_second, 2.0, 2.0);
    MediaItem* tail = addItem(m_second, 5.0, 5.0);
    std::vector<RazorEdit> areas = {RazorEdit(m_first, 3.0, 4.0), RazorEdit(m_second, 1.0, 6.0)};
    RazorEdit onEnvelope(m_first, 5.0, 6.0);
    onEnvelope.isEnvelope = true;
    onEnvelope.GUID = "{X}";
    areas.push_back(onEnvelope);
    SplitItemsAtRazorEdits(areas);

    ASSERT_EQ(simTrack(m_first).items.size(), 3u);
    EXPECT_EQ(trackItems(m_first)[0], split);
    EXPECT_EQ(simItem(split).length, 3.0);
    EXPECT_EQ(simTrack(m_first).items[1]->position, 3.0);
    EXPECT_EQ(simTrack(m_first).items[1]->length, 1.0);
    EXPECT_EQ(simTrack(m_first).items[2]->position, 4.0);
    EXPECT_EQ(simTrack(m_first).items[2]->length, 6.0);

    ASSERT_EQ(simTrack(m_second).items.size(), 3u);  // the covered item stays whole; the tail splits at 6
    EXPECT_EQ(simItem(whole).length, 2.0);
    EXPECT_EQ(simItem(tail).length, 1.0);
    EXPECT_EQ(simTrack(m_second).items[2]->position, 6.0);
}

TEST_F(RazorEditTest, StretchMarkersAtAreaEdgesWithinItemsEdgesIncluded) {
    MediaItem* item = addItem(m_first, 2.0, 4.0);
    MediaItem* later = addItem(m_first, 10.0, 2.0);
    // Inside the first item; from its start to past its end; from just touching it to the second's end.
    std::vector<RazorEdit> areas = {RazorEdit(m_first, 3.0, 5.0), RazorEdit(m_first, 2.0, 8.0),
                                    RazorEdit(m_first, 6.0, 12.0)};
    AddStretchMarkersAtRazorEdits(areas);
    std::vector<double> positions;
    for (const auto& marker : simTake(GetActiveTake(item)).stretchMarkers)
        positions.push_back(marker.position);
    EXPECT_EQ(positions, (std::vector<double>{0.0, 1.0, 3.0}));
    positions.clear();
    for (const auto& marker : simTake(GetActiveTake(later)).stretchMarkers)
        positions.push_back(marker.position);
    EXPECT_EQ(positions, (std::vector<double>{2.0}));
}

}  // namespace
}  // namespace owltest
