// The host's commands that toggle the standard envelopes, run by number and then looked up by name the
// way the extension does.
#include <cstring>
#include <string>

#include "host/host_signatures.h"
#include "project/handle.h"
#include "support/host_call.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class EnvelopeCommandsTest : public ScenarioFixture {
protected:
    void runCommand(int number) { call<Main_OnCommand>(number, 0); }

    MediaTrack* track(int index) { return call<GetTrack>(static_cast<ReaProject*>(nullptr), index); }
    MediaItem_Take* take(int trackIndex, int itemIndex, int takeIndex) {
        return call<GetTake>(call<GetTrackMediaItem>(track(trackIndex), itemIndex), takeIndex);
    }
    sim::Item& simItem(int trackIndex, int itemIndex) {
        return *simHost().currentProject().tracks[static_cast<size_t>(trackIndex)]->items[static_cast<size_t>(
            itemIndex)];
    }

    // The envelope's state chunk as the extension reads it; empty when there is no envelope.
    std::string chunk(TrackEnvelope* envelope) {
        if (!envelope) return {};
        std::string text(1 << 16, '\0');
        EXPECT_TRUE(call<GetEnvelopeStateChunk>(envelope, &text[0], static_cast<int>(text.size()), false));
        text.resize(std::strlen(text.c_str()));
        return text;
    }
    static bool shownInLane(const std::string& chunk) {
        return chunk.find("\nVIS 1 1 ") != std::string::npos;
    }
    static bool hiddenInLane(const std::string& chunk) {
        return chunk.find("\nVIS 0 1 ") != std::string::npos;
    }
};

struct Added {
    int command;
    const char* name;
    const char* chunkName;  // the block the envelope's chunk is
};

TEST_F(EnvelopeCommandsTest, TrackCommandsAddTheirEnvelopeToEverySelectedTrackThenHideAndShowIt) {
    const Added cases[] = {
        {40406, "Volume", "<VOLENV2\n"}, {40408, "Volume (Pre-FX)", "<VOLENV\n"},
        {40407, "Pan", "<PANENV2\n"},    {40409, "Pan (Pre-FX)", "<PANENV\n"},
        {40867, "Mute", "<MUTEENV\n"},
    };
    for (const Added& c : cases) {
        SCOPED_TRACE(c.name);
        scenario("new-project\ntrack\ntrack\ntrack\nselect tracks 1 3\n");
        commands();
        runCommand(c.command);
        EXPECT_EQ(commands(), (std::vector<int>{c.command}));
        for (int t : {0, 2}) {
            const std::string text = chunk(call<GetTrackEnvelopeByName>(track(t), c.name));
            EXPECT_EQ(text.rfind(c.chunkName, 0), 0u) << text;
            EXPECT_TRUE(shownInLane(text)) << text;
        }
        EXPECT_EQ(call<CountTrackEnvelopes>(track(1)), 0);

        // Once there, it is not added again: it is hidden, then shown again.
        for (bool shown : {false, true}) {
            runCommand(c.command);
            for (int t : {0, 2}) {
                EXPECT_EQ(call<CountTrackEnvelopes>(track(t)), 1);
                const std::string text = chunk(call<GetTrackEnvelopeByName>(track(t), c.name));
                EXPECT_TRUE(shown ? shownInLane(text) : hiddenInLane(text)) << text;
            }
            EXPECT_EQ(call<CountTrackEnvelopes>(track(1)), 0);
        }
    }
}

TEST_F(EnvelopeCommandsTest, TakeCommandsAddTheirEnvelopeToEverySelectedActiveTakeThenHideAndShowIt) {
    const Added cases[] = {
        {40693, "Volume", "<VOLENV\n"},
        {40694, "Pan", "<PANENV\n"},
        {41612, "Pitch", "<PITCHENV\n"},
    };
    for (const Added& c : cases) {
        SCOPED_TRACE(c.name);
        scenario("new-project\ntrack\nitem 1 0 1\nitem 1 2 3\nitem 1 4 5\nselect items 1:1 1:3\n");
        sim::Item& third = simItem(0, 2);
        simHost().currentProject().addTake(third);
        third.activeTake = 1;
        commands();
        runCommand(c.command);
        EXPECT_EQ(commands(), (std::vector<int>{c.command}));
        for (MediaItem_Take* active : {take(0, 0, 0), take(0, 2, 1)}) {
            const std::string text = chunk(call<GetTakeEnvelopeByName>(active, c.name));
            EXPECT_EQ(text.rfind(c.chunkName, 0), 0u) << text;
            EXPECT_TRUE(shownInLane(text)) << text;
        }
        EXPECT_EQ(call<CountTakeEnvelopes>(take(0, 1, 0)), 0);  // not selected
        EXPECT_EQ(call<CountTakeEnvelopes>(take(0, 2, 0)), 0);  // not the active take

        for (bool shown : {false, true}) {
            runCommand(c.command);
            for (MediaItem_Take* active : {take(0, 0, 0), take(0, 2, 1)}) {
                EXPECT_EQ(call<CountTakeEnvelopes>(active), 1);
                const std::string text = chunk(call<GetTakeEnvelopeByName>(active, c.name));
                EXPECT_TRUE(shown ? shownInLane(text) : hiddenInLane(text)) << text;
            }
            EXPECT_EQ(call<CountTakeEnvelopes>(take(0, 1, 0)), 0);
            EXPECT_EQ(call<CountTakeEnvelopes>(take(0, 2, 0)), 0);
        }
    }
}

TEST_F(EnvelopeCommandsTest, AnEnvelopeThatIsThereFlipsItsVisibilityAndKeepsItsPointsAndLane) {
    scenario(
        "new-project\ntrack selected=1\nitem 1 0 4 selected=1\n"
        "point 1 Volume 1 0.5\nenvelope 1 Volume visible=0 lane=0\npoint 1 Pan 2 -0.5\n"
        "point 1:1 Pitch 2 3\nenvelope 1:1 Pitch visible=0\n");
    TrackEnvelope* volume = call<GetTrackEnvelopeByName>(track(0), "Volume");
    TrackEnvelope* pan = call<GetTrackEnvelopeByName>(track(0), "Pan");
    TrackEnvelope* pitch = call<GetTakeEnvelopeByName>(take(0, 0, 0), "Pitch");
    ASSERT_TRUE(volume && pan && pitch);

    for (int command : {40406, 40407, 41612}) runCommand(command);
    EXPECT_EQ(call<CountTrackEnvelopes>(track(0)), 2);
    EXPECT_EQ(call<CountTakeEnvelopes>(take(0, 0, 0)), 1);
    EXPECT_EQ(call<GetTrackEnvelopeByName>(track(0), "Volume"), volume);
    // The hidden ones are shown, the volume envelope still over the media; the shown one is hidden.
    EXPECT_NE(chunk(volume).find("\nVIS 1 0 "), std::string::npos) << chunk(volume);
    EXPECT_TRUE(hiddenInLane(chunk(pan))) << chunk(pan);
    EXPECT_TRUE(shownInLane(chunk(pitch))) << chunk(pitch);
    EXPECT_EQ(scenario("print envelope 1 Volume\n"),
              "time=1.000000 value=0.500000 shape=0 tension=0.000000 selected=0\n");
    EXPECT_EQ(scenario("print envelope 1 Pan\n"),
              "time=2.000000 value=-0.500000 shape=0 tension=0.000000 selected=0\n");
    EXPECT_EQ(scenario("print envelope 1:1 Pitch\n"),
              "time=2.000000 value=3.000000 shape=0 tension=0.000000 selected=0\n");

    for (int command : {40406, 40407, 41612}) runCommand(command);
    EXPECT_NE(chunk(volume).find("\nVIS 0 0 "), std::string::npos) << chunk(volume);
    EXPECT_TRUE(shownInLane(chunk(pan))) << chunk(pan);
    EXPECT_TRUE(hiddenInLane(chunk(pitch))) << chunk(pitch);
}

}  // namespace
}  // namespace owltest
