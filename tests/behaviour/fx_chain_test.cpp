// FX chains of tracks and takes through the host's functions: adding FX by name, their parameters and
// envelopes, the parameter touched last, and the chains kept by undo, state chunks and project files.
#include <cstring>
#include <string>

#include "host/host_signatures.h"
#include "project/handle.h"
#include "projectfile/project_file.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class FxChainTest : public ScenarioFixture {
protected:
    void SetUp() override {
        scenario(
            "track\ntrack\nitem 1 10 14\nitem 1 20 22\n"
            "plugin \"VST3: Altiverb 7 (Audio Ease)\" params=3\nplugin \"JS: Altiverb Lite\" params=1\n");
    }
    MediaTrack* track(int index) { return call<GetTrack>(static_cast<ReaProject*>(nullptr), index); }
    MediaItem_Take* take(int itemIndex) {
        return call<GetActiveTake>(call<GetTrackMediaItem>(track(0), itemIndex));
    }
    int add(const char* name, int instantiate, bool input = false) {
        return call<TrackFX_AddByName>(track(0), name, input, instantiate);
    }
    Strings names(const std::string& owner) { return column("fx " + owner, "name"); }
    std::string text() { return sim::projectfile::projectText(simHost().currentProject()); }
};

TEST_F(FxChainTest, AddByNameFollowsTheInstantiateRules) {
    EXPECT_EQ(add("ReaEQ", 0), -1);          // only looks
    EXPECT_EQ(add("reaeq", 1), 0);           // finds or adds: added
    EXPECT_EQ(add("ReaEQ (Cockos)", 1), 0);  // found again
    EXPECT_EQ(add("ReaEQ", -1), 1);          // always adds
    EXPECT_EQ(add("ReaComp", 0), -1);
    EXPECT_EQ(add("ReaComp", -1000 - 1), 1);    // inserted at 1
    EXPECT_EQ(add("ReaDelay", -1000 - 99), 3);  // past the end: at the end
    EXPECT_EQ(add("Not Installed", 1), -1);
    EXPECT_EQ(add("", 1), -1);
    EXPECT_EQ(add("VST3:altiverb", -1), 4);
    EXPECT_EQ(add("JS:Altiverb", -1), 5);
    EXPECT_EQ(add("VST:Altiverb", -1), -1);  // installed as VST3 and JS only
    EXPECT_EQ(names("1"), (Strings{"\"VST: ReaEQ (Cockos)\"", "\"VST: ReaComp (Cockos)\"",
                                   "\"VST: ReaEQ (Cockos)\"", "\"VST: ReaDelay (Cockos)\"",
                                   "\"VST3: Altiverb 7 (Audio Ease)\"", "\"JS: Altiverb Lite\""}));
    // The input chain is its own, addressed with 0x1000000 added.
    EXPECT_EQ(add("ReaEQ", 0, true), -1);
    EXPECT_EQ(add("ReaEQ", 1, true), 0x1000000);
    EXPECT_EQ(column("fx 1", "rec").back(), "1");
    EXPECT_EQ(call<TakeFX_AddByName>(take(0), "ReaDelay", 1), 0);
    EXPECT_EQ(call<TakeFX_AddByName>(take(0), "ReaDelay", 1), 0);
    EXPECT_EQ(names("1:1"), (Strings{"\"VST: ReaDelay (Cockos)\""}));
    // The master's chain is not the headless host's.
    EXPECT_EQ(
        call<TrackFX_AddByName>(call<GetMasterTrack>(static_cast<ReaProject*>(nullptr)), "ReaEQ", false, 1),
        -1);
}

TEST_F(FxChainTest, TheBrowserSelectionIsAddedByItsPrefix) {
    EXPECT_EQ(add("FXADD:", 1), -1);  // nothing selected
    scenario("fx 1 ReaEQ\nfx-browser reacomp altiverb\n");
    EXPECT_EQ(add("FXADD:", 0), -1);
    EXPECT_EQ(add("FXADD:", 1), 1);
    EXPECT_EQ(add("FXADD:", -1000), 0);
    EXPECT_EQ(names("1"), (Strings{"\"VST: ReaComp (Cockos)\"", "\"VST3: Altiverb 7 (Audio Ease)\"",
                                   "\"VST: ReaEQ (Cockos)\"", "\"VST: ReaComp (Cockos)\"",
                                   "\"VST3: Altiverb 7 (Audio Ease)\""}));
    EXPECT_EQ(add("FXADD:", 0), 0);
    EXPECT_EQ(add("FXADD", 1), -1);  // without the colon it is a name, and no plug-in has it
    scenario("fx-browser none\n");
    EXPECT_EQ(add("FXADD:", -1), -1);
}

TEST_F(FxChainTest, ParametersWindowsAndEnvelopes) {
    scenario("fx 1 ReaEQ\nfx 1 ReaComp rec=1\nfx-param 1 1 2 0.75\nfx 1:1 ReaDelay\n");
    double min = -1, max = -1;
    EXPECT_EQ(call<TrackFX_GetParam>(track(0), 0, 1, &min, &max), 0.75);
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(max, 1.0);
    EXPECT_EQ(call<TrackFX_GetParam>(track(0), 0, 99, &min, &max), 0.0);
    EXPECT_EQ(call<TrackFX_GetParam>(track(0), 0x1000000, 0, nullptr, nullptr), 1.0);  // ReaComp's threshold
    EXPECT_EQ(call<TakeFX_GetParam>(take(0), 0, 2, nullptr, nullptr), 0.25);
    call<TrackFX_SetOpen>(track(0), 0, true);
    call<TakeFX_SetOpen>(take(0), 0, true);
    EXPECT_EQ(column("fx 1", "open"), (Strings{"1", "0"}));
    EXPECT_EQ(column("fx 1:1", "open"), (Strings{"1"}));

    EXPECT_EQ(call<GetFXEnvelope>(track(0), 0, 1, false), nullptr);
    EXPECT_EQ(call<GetFXEnvelope>(track(0), 0x1000000, 0, true), nullptr);  // input FX have no automation
    EXPECT_EQ(call<GetFXEnvelope>(track(0), 0, 6, true), nullptr);          // no such parameter
    scenario("envelope 1 Volume\n");
    TrackEnvelope* made = call<GetFXEnvelope>(track(0), 0, 1, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(call<GetFXEnvelope>(track(0), 0, 1, false), made);
    EXPECT_EQ(call<CountTrackEnvelopes>(track(0)), 2);
    EXPECT_EQ(call<GetTrackEnvelope>(track(0), 1), made);  // a member of the track's envelopes
    EXPECT_EQ(call<GetTrackEnvelopeByName>(track(0), "Gain-Low Shelf / ReaEQ (Cockos)"), made);
    EXPECT_EQ(call<CountEnvelopePoints>(made), 1);
    double time = -1, value = -1;
    call<GetEnvelopePoint>(made, 0, &time, &value, nullptr, nullptr, nullptr);
    EXPECT_EQ(time, 0.0);
    EXPECT_EQ(value, 0.75);  // the parameter's value
    // A built-in envelope added later goes before it, where the project text has it.
    scenario("envelope 1 Pan\n");
    EXPECT_EQ(call<GetTrackEnvelope>(track(0), 2), made);
    int fx = 7, parameter = 7;
    EXPECT_EQ(call<Envelope_GetParentTake>(made, &fx, &parameter), nullptr);
    EXPECT_EQ(fx, 0);
    EXPECT_EQ(parameter, 1);
    // An FX inserted before it moves its FX index.
    EXPECT_EQ(add("ReaDelay", -1000), 0);
    call<Envelope_GetParentTake>(made, &fx, &parameter);
    EXPECT_EQ(fx, 1);

    TrackEnvelope* ofTake = call<TakeFX_GetEnvelope>(take(0), 0, 2, true);
    ASSERT_NE(ofTake, nullptr);
    EXPECT_EQ(call<Envelope_GetParentTake>(ofTake, &fx, &parameter), take(0));
    EXPECT_EQ(fx, 0);
    EXPECT_EQ(parameter, 2);
    EXPECT_EQ(column("envelopes 1:1", "fx"), (Strings{"1"}));
    EXPECT_EQ(column("envelopes 1:1", "param"), (Strings{"3"}));
    // Its state chunk hides and shows it, as the built-in ones; it stays the same parameter's envelope.
    std::string chunk(4096, '\0');
    ASSERT_TRUE(call<GetEnvelopeStateChunk>(made, &chunk[0], static_cast<int>(chunk.size()), false));
    EXPECT_EQ(chunk.rfind("<PARMENV 1 0 1 0.5\n", 0), 0u) << chunk;
    const size_t vis = chunk.find("\nVIS 1 ");
    ASSERT_NE(vis, std::string::npos);
    chunk[vis + 5] = '0';
    ASSERT_TRUE(call<SetEnvelopeStateChunk>(made, chunk.c_str(), false));
    EXPECT_EQ(column("envelopes 1", "visible"), (Strings{"1", "1", "0"}));
    call<Envelope_GetParentTake>(made, &fx, &parameter);
    EXPECT_EQ(fx, 1);
    EXPECT_EQ(parameter, 1);
    int a = 7, b = 7;
    call<Envelope_GetParentTake>(call<GetTrackEnvelope>(track(0), 0), &a, &b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
}

TEST_F(FxChainTest, ChainsAndTheirEnvelopesSurviveUndoChunksAndFiles) {
    scenario(
        "fx 1 ReaEQ open=1\nfx 1 ReaComp rec=1\nfx 1:1 ReaDelay\nfx-param 1 1 2 0.75\n"
        "point 1 fx:1:2 2 0.25\npoint 1:1 fx:1:1 1 0.5\n");
    TrackEnvelope* envelope = call<GetFXEnvelope>(track(0), 0, 1, false);
    ASSERT_NE(envelope, nullptr);
    const std::string before = text();

    call<Undo_BeginBlock>();
    EXPECT_EQ(add("ReaDelay", -1000), 0);
    call<TrackFX_SetOpen>(track(0), 1, false);
    call<Undo_EndBlock>("Add FX", -1);
    EXPECT_NE(text(), before);
    simHost().undoLast();
    EXPECT_EQ(text(), before);
    EXPECT_EQ(call<GetFXEnvelope>(track(0), 0, 1, false), envelope);  // the handle stays
    EXPECT_EQ(call<TrackFX_GetParam>(track(0), 0, 1, nullptr, nullptr), 0.75);
    EXPECT_EQ(column("fx 1", "open"), (Strings{"1", "0"}));
    EXPECT_EQ(column("fx 1", "rec"), (Strings{"0", "1"}));

    // A track's own chunk set back keeps everything, handles included.
    std::string chunk(1 << 16, '\0');
    ASSERT_TRUE(call<GetTrackStateChunk>(track(0), &chunk[0], static_cast<int>(chunk.size()), false));
    EXPECT_NE(chunk.find("<FXCHAIN_REC\n"), std::string::npos);
    EXPECT_NE(chunk.find("<TAKEFX\n"), std::string::npos);
    ASSERT_TRUE(call<SetTrackStateChunk>(track(0), chunk.c_str(), false));
    EXPECT_EQ(text(), before);
    EXPECT_EQ(call<GetFXEnvelope>(track(0), 0, 1, false), envelope);

    // Saved and loaded, the project is the same; saved again, the text is the same.
    sim::Project& project = simHost().currentProject();
    sim::projectfile::loadProjectText(project, before);
    EXPECT_EQ(text(), before);
    EXPECT_EQ(column("envelopes", "points"), (Strings{"2", "2"}));
    EXPECT_EQ(column("fx 1:1", "params"), (Strings{"3"}));
    EXPECT_EQ(call<TrackFX_GetParam>(track(0), 0, 1, nullptr, nullptr), 0.75);
}

// A chain from another host's file: the plug-in's state stays as it was read, its parameters are those
// its envelopes name, and an input chain's envelopes stay in its text.
TEST_F(FxChainTest, AForeignChainIsKeptAsRead) {
    const std::string track =
        "<TRACK {22222222-0000-0000-0000-000000000001}\n"
        "NAME Voice\n"
        "<FXCHAIN\n"
        "SHOW 0\n"
        "LASTSEL 0\n"
        "DOCKED 0\n"
        "BYPASS 1 0 0\n"
        "<VST \"VST: ReaEQ (Cockos)\" reaeq.vst.so 0 \"\" 1919247729<56535472656571726561657100000000> \"\"\n"
        "cWVyZe5e7f4CAAAAAQAAAAAAAAACAAAAAAAAAAIAAAABAAAAAAAAAAIAAAAAAAAAXAAAAAEAAAAAAAAA\n"
        ">\n"
        "PRESETNAME \"stock - Vocal\"\n"
        "FLOAT 100 120 400 300\n"
        "FXID {0B1D6E00-0000-4000-8000-0000000000AA}\n"
        "<PARMENV 3:3 -1 2 0.5 \"Freq-Band 2 / ReaEQ\"\n"
        "EGUID {0B1D6E00-0000-4000-8000-0000000000AB}\n"
        "ACT 0 -1\n"
        "VIS 1 1 1\n"
        "PT 0 0.5 0\n"
        ">\n"
        "WAK 0 0\n"
        ">\n"
        "<FXCHAIN_REC\n"
        "BYPASS 0 0 0\n"
        "<JS loser/3BandEQ \"\"\n"
        "0 200 0 2000 0 0 - - \n"
        ">\n"
        "FLOATPOS 0 0 0 0\n"
        "FXID {0B1D6E00-0000-4000-8000-0000000000AC}\n"
        "<PARMENV 1 0 1 0.5\n"
        "VIS 0 1 1\n"
        ">\n"
        "WAK 0 0\n"
        ">\n"
        ">\n";
    ASSERT_TRUE(call<SetTrackStateChunk>(this->track(1), track.c_str(), false));
    EXPECT_EQ(column("fx 2", "name"), (Strings{"\"VST: ReaEQ (Cockos)\"", "\"JS: loser/3BandEQ\""}));
    EXPECT_EQ(column("fx 2", "bypass"), (Strings{"1", "0"}));
    EXPECT_EQ(column("fx 2", "open"), (Strings{"1", "0"}));
    EXPECT_EQ(column("fx 2", "params"), (Strings{"4", "0"}));
    double min = 0, max = 0;
    EXPECT_EQ(call<TrackFX_GetParam>(this->track(1), 0, 3, &min, &max), -1.0);
    EXPECT_EQ(max, 2.0);
    EXPECT_EQ(column("envelopes 2", "name"), (Strings{"\"Parameter 4 / ReaEQ (Cockos)\""}));
    EXPECT_EQ(column("envelopes 2", "active"), (Strings{"0"}));
    std::string chunk(1 << 16, '\0');
    ASSERT_TRUE(call<GetTrackStateChunk>(this->track(1), &chunk[0], static_cast<int>(chunk.size()), false));
    chunk.resize(std::strlen(chunk.c_str()));
    EXPECT_EQ(chunk, track);
    // Creating the envelope of a bypassed one makes it active; the state block stays.
    ASSERT_NE(call<GetFXEnvelope>(this->track(1), 0, 3, true), nullptr);
    EXPECT_EQ(column("envelopes 2", "active"), (Strings{"1"}));
    call<TrackFX_SetOpen>(this->track(1), 0, false);
    chunk.assign(1 << 16, '\0');
    ASSERT_TRUE(call<GetTrackStateChunk>(this->track(1), &chunk[0], static_cast<int>(chunk.size()), false));
    EXPECT_NE(
        chunk.find("cWVyZe5e7f4CAAAAAQAAAAAAAAACAAAAAAAAAAIAAAABAAAAAAAAAAIAAAAAAAAAXAAAAAEAAAAAAAAA\n"),
        std::string::npos);
    EXPECT_NE(chunk.find("\nFLOATPOS 100 120 400 300\n"), std::string::npos);
    EXPECT_NE(chunk.find("\nACT 1 -1\n"), std::string::npos);
}

TEST_F(FxChainTest, TheLastTouchedParameterInTheHostsNumbers) {
    int t = 0, f = 0, p = 0;
    EXPECT_FALSE(call<GetLastTouchedFX>(&t, &f, &p));
    scenario(
        "fx 2 ReaEQ\nfx 2 ReaComp\nfx 2 ReaDelay rec=1\nfx 1:2 ReaEQ\nfx 1:2 ReaDelay\n"
        "touch-fx 2 2 3 0.5\n");
    ASSERT_TRUE(call<GetLastTouchedFX>(&t, &f, &p));
    EXPECT_EQ(t, 2);
    EXPECT_EQ(f, 1);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(call<TrackFX_GetParam>(track(1), 1, 2, nullptr, nullptr), 0.5);
    // FX added before it: the same FX, at its new index.
    EXPECT_EQ(call<TrackFX_AddByName>(track(1), "ReaDelay", false, -1000), 0);
    ASSERT_TRUE(call<GetLastTouchedFX>(&t, &f, &p));
    EXPECT_EQ(f, 2);

    scenario("touch-fx 2 1 1 rec=1\n");
    ASSERT_TRUE(call<GetLastTouchedFX>(&t, &f, &p));
    EXPECT_EQ(t, 2);
    EXPECT_EQ(f, 0x1000000);
    EXPECT_EQ(p, 0);

    // A take FX: the item's number on its track in the high word, the take's index beside the FX's.
    scenario("touch-fx 1:2 2 3\n");
    ASSERT_TRUE(call<GetLastTouchedFX>(&t, &f, &p));
    EXPECT_EQ(t, (2 << 16) | 1);
    EXPECT_EQ(f, 1);
    EXPECT_EQ(p, 2);
    sim::Item& item = *simHost().currentProject().tracks[0]->items[1];
    item.activeTake = 1;  // a second take, made active; the touched one is the first still
    simHost().currentProject().addTake(item);
    ASSERT_TRUE(call<GetLastTouchedFX>(&t, &f, &p));
    EXPECT_EQ(f, 1);
    scenario("touch-fx none\n");
    EXPECT_FALSE(call<GetLastTouchedFX>(&t, &f, &p));

    // Control-surface numbers: 0 is the master.
    EXPECT_EQ(call<CSurf_TrackFromID>(0, false), call<GetMasterTrack>(static_cast<ReaProject*>(nullptr)));
    EXPECT_EQ(call<CSurf_TrackFromID>(2, false), track(1));
    EXPECT_EQ(call<CSurf_TrackFromID>(3, false), nullptr);
}

}  // namespace
}  // namespace owltest
