// The headless host's project model, through its host functions called the way the extension calls
// them, on projects built with scenario lines.
#include <cstdint>
#include <cstring>

#include "host/host_signatures.h"
#include "support/host_call.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class ProjectModelTest : public ScenarioFixture {
protected:
    // A new session whose project the scenario text built.
    sim::Host& build(const std::string& text) {
        runText(text);
        return simHost();
    }

    MediaTrack* track(int index) { return call<ob::host::fn::GetTrack>(static_cast<ReaProject*>(nullptr), index); }
    MediaItem* item(int trackIndex, int index) {
        return call<ob::host::fn::GetTrackMediaItem>(track(trackIndex), index);
    }
    double itemValue(MediaItem* it, const char* name) { return call<ob::host::fn::GetMediaItemInfo_Value>(it, name); }
    double takeValue(MediaItem* it, const char* name) {
        return call<ob::host::fn::GetMediaItemTakeInfo_Value>(call<ob::host::fn::GetActiveTake>(it), name);
    }
    double trackValue(MediaTrack* tr, const char* name) {
        return call<ob::host::fn::GetMediaTrackInfo_Value>(tr, name);
    }
    std::string print(const std::string& what) { return scenario("print " + what + "\n"); }
    // Envelope_Evaluate with every out given, as the host documents it; the value and its slope per sample.
    int evaluate(TrackEnvelope* env, double time, double rate, int requested, double& value, double& slope) {
        double second = 0.0, third = 0.0;
        return call<ob::host::fn::Envelope_Evaluate>(env, time, rate, requested, &value, &slope, &second,
                                                     &third);
    }
};

using namespace ob::host::fn;

TEST_F(ProjectModelTest, SplitLeavesTheLeftPartAndReturnsTheContinuation) {
    build("track\n"
          "item 1 1 5 offset=0.5 playrate=2 fadein=0.2 fadeout=0.3 fadein-auto=0.1 fadeout-auto=0.4 selected=1\n"
          "item 1 7 8\n");
    MediaItem* original = item(0, 0);
    MediaItem* right = call<SplitMediaItem>(original, 2.0);
    ASSERT_NE(right, nullptr);
    EXPECT_NE(right, original);
    EXPECT_EQ(call<CountTrackMediaItems>(track(0)), 3);
    EXPECT_EQ(item(0, 0), original);
    EXPECT_EQ(item(0, 1), right);

    EXPECT_DOUBLE_EQ(itemValue(original, "D_POSITION"), 1.0);
    EXPECT_DOUBLE_EQ(itemValue(original, "D_LENGTH"), 1.0);
    EXPECT_DOUBLE_EQ(itemValue(original, "D_FADEINLEN"), 0.2);
    EXPECT_DOUBLE_EQ(itemValue(original, "D_FADEINLEN_AUTO"), 0.1);
    EXPECT_DOUBLE_EQ(itemValue(original, "D_FADEOUTLEN"), 0.0);
    EXPECT_DOUBLE_EQ(itemValue(original, "D_FADEOUTLEN_AUTO"), -1.0);
    EXPECT_DOUBLE_EQ(takeValue(original, "D_STARTOFFS"), 0.5);

    EXPECT_DOUBLE_EQ(itemValue(right, "D_POSITION"), 2.0);
    EXPECT_DOUBLE_EQ(itemValue(right, "D_LENGTH"), 3.0);
    EXPECT_DOUBLE_EQ(itemValue(right, "D_FADEINLEN"), 0.0);
    EXPECT_DOUBLE_EQ(itemValue(right, "D_FADEINLEN_AUTO"), -1.0);
    EXPECT_DOUBLE_EQ(itemValue(right, "D_FADEOUTLEN"), 0.3);
    EXPECT_DOUBLE_EQ(itemValue(right, "D_FADEOUTLEN_AUTO"), 0.4);
    EXPECT_DOUBLE_EQ(takeValue(right, "D_STARTOFFS"), 0.5 + 1.0 * 2);  // one second at play rate 2
    EXPECT_DOUBLE_EQ(takeValue(right, "D_PLAYRATE"), 2.0);
    EXPECT_NE(call<GetActiveTake>(right), call<GetActiveTake>(original));
    EXPECT_EQ(call<GetMediaItemTake_Item>(call<GetActiveTake>(right)), right);

    EXPECT_TRUE(call<IsMediaItemSelected>(original));
    EXPECT_TRUE(call<IsMediaItemSelected>(right));
    EXPECT_EQ(call<CountSelectedMediaItems>(static_cast<ReaProject*>(nullptr)), 2);
    // An unselected item stays unselected in both parts.
    MediaItem* last = item(0, 2);
    MediaItem* lastRight = call<SplitMediaItem>(last, 7.5);
    ASSERT_NE(lastRight, nullptr);
    EXPECT_FALSE(call<IsMediaItemSelected>(last));
    EXPECT_FALSE(call<IsMediaItemSelected>(lastRight));
}

TEST_F(ProjectModelTest, SplitOutsideTheItemOrOnItsEdgesFails) {
    build("track\nitem 1 1 5\n");
    for (double at : {0.5, 1.0, 6.0, 7.0}) {
        EXPECT_EQ(call<SplitMediaItem>(item(0, 0), at), nullptr) << at;
    }
    EXPECT_EQ(call<SplitMediaItem>(static_cast<MediaItem*>(nullptr), 2.0), nullptr);
    EXPECT_EQ(call<CountTrackMediaItems>(track(0)), 1);
    EXPECT_DOUBLE_EQ(itemValue(item(0, 0), "D_LENGTH"), 4.0);
}

TEST_F(ProjectModelTest, ItemsAndSelectionAreEnumeratedInProjectOrder) {
    build("track\ntrack\n"
          "item 2 0 1 selected=1\n"
          "item 1 4 5 selected=1\n"
          "item 1 2 3\n"
          "item 1 0 1 selected=1\n");
    ReaProject* current = nullptr;
    ASSERT_EQ(call<CountMediaItems>(current), 4);
    const MediaItem* expected[] = {item(0, 0), item(0, 1), item(0, 2), item(1, 0)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(call<GetMediaItem>(current, i), expected[i]) << i;
    EXPECT_EQ(call<GetMediaItem>(current, 4), nullptr);
    EXPECT_EQ(call<GetMediaItem>(current, -1), nullptr);

    ASSERT_EQ(call<CountSelectedMediaItems>(current), 3);
    EXPECT_EQ(call<GetSelectedMediaItem>(current, 0), item(0, 0));
    EXPECT_EQ(call<GetSelectedMediaItem>(current, 1), item(0, 2));
    EXPECT_EQ(call<GetSelectedMediaItem>(current, 2), item(1, 0));

    // The indexes follow every edit.
    call<SetMediaItemSelected>(item(0, 1), true);
    call<SetMediaItemSelected>(item(0, 0), false);
    EXPECT_EQ(call<CountSelectedMediaItems>(current), 3);
    EXPECT_EQ(call<GetSelectedMediaItem>(current, 0), item(0, 1));
    MediaItem* gone = item(0, 2);
    EXPECT_TRUE(call<DeleteTrackMediaItem>(track(0), gone));
    EXPECT_FALSE(call<DeleteTrackMediaItem>(track(0), item(1, 0)));  // not on that track
    EXPECT_EQ(call<CountMediaItems>(current), 3);
    EXPECT_EQ(call<CountSelectedMediaItems>(current), 2);
    EXPECT_EQ(call<GetSelectedMediaItem>(current, 1), item(1, 0));
    call<SelectAllMediaItems>(current, false);
    EXPECT_EQ(call<CountSelectedMediaItems>(current), 0);
    EXPECT_EQ(call<GetSelectedMediaItem>(current, 0), nullptr);
}

TEST_F(ProjectModelTest, ItemsStayOrderedByPositionStablyAmongEqualPositions) {
    const struct {
        int move;
        double to;
        const char* order;  // names of the items after the move
    } cases[] = {
        {2, 1.0, "acbd"}, {0, 2.0, "abcd"}, {0, 3.0, "bacd"}, {0, 3.5, "bcad"}, {3, 0.0, "dabc"},
        {1, 2.5, "abcd"}, {0, 9.0, "bcda"}, {2, 2.0, "abcd"}, {3, 2.0, "abdc"},
    };
    for (const auto& c : cases) {
        build("track\nitem 1 1 2 name=a\nitem 1 2 3 name=b\nitem 1 3 4 name=c\nitem 1 4 5 name=d\n");
        EXPECT_TRUE(call<SetMediaItemInfo_Value>(item(0, c.move), "D_POSITION", c.to));
        std::string order;
        for (int i = 0; i < 4; ++i) order += reinterpret_cast<const sim::Item*>(item(0, i))->takes[0]->name;
        EXPECT_EQ(order, c.order) << "item " << c.move << " to " << c.to;
        EXPECT_EQ(call<GetMediaItem>(static_cast<ReaProject*>(nullptr), 0), item(0, 0));
    }
}

TEST_F(ProjectModelTest, AutomaticFadesAreMinusOneWhenAbsent) {
    build("track\nitem 1 0 1\nitem 1 2 3 fadein-auto=0.05 fadeout-auto=0.07\n");
    EXPECT_DOUBLE_EQ(itemValue(item(0, 0), "D_FADEINLEN_AUTO"), -1.0);
    EXPECT_DOUBLE_EQ(itemValue(item(0, 0), "D_FADEOUTLEN_AUTO"), -1.0);
    EXPECT_DOUBLE_EQ(itemValue(item(0, 1), "D_FADEINLEN_AUTO"), 0.05);
    EXPECT_DOUBLE_EQ(itemValue(item(0, 1), "D_FADEOUTLEN_AUTO"), 0.07);
    EXPECT_TRUE(call<SetMediaItemInfo_Value>(item(0, 1), "D_FADEINLEN_AUTO", -1.0));
    EXPECT_DOUBLE_EQ(itemValue(item(0, 1), "D_FADEINLEN_AUTO"), -1.0);
    EXPECT_FALSE(call<SetMediaItemInfo_Value>(item(0, 1), "D_NO_SUCH", 1.0));
    EXPECT_DOUBLE_EQ(itemValue(nullptr, "D_POSITION"), 0.0);
}

TEST_F(ProjectModelTest, RazorTextIsTheHostsOwnUntilItChanges) {
    build("track\nrazor-text 1 \"1 2 \\\"\\\"\"\n");
    const auto* text = static_cast<const char*>(call<GetSetMediaTrackInfo>(track(0), "P_RAZOREDITS_EXT", nullptr));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "1 2 \"\"");
    EXPECT_EQ(call<GetSetMediaTrackInfo>(track(0), "P_RAZOREDITS_EXT", nullptr), text);  // the same text

    std::string longText;
    for (int i = 0; i < 400; ++i) longText += (i ? "," : "") + std::to_string(i) + " " + std::to_string(i + 1) + " \"\"";
    std::vector<char> buffer(longText.begin(), longText.end());
    buffer.push_back('\0');
    EXPECT_TRUE(call<GetSetMediaTrackInfo_String>(track(0), "P_RAZOREDITS_EXT", buffer.data(), true));
    std::vector<char> readBack(longText.size() + 1, 'x');
    EXPECT_TRUE(call<GetSetMediaTrackInfo_String>(track(0), "P_RAZOREDITS_EXT", readBack.data(), false));
    EXPECT_EQ(std::string(readBack.data()), longText);
    EXPECT_STREQ(static_cast<const char*>(call<GetSetMediaTrackInfo>(track(0), "P_RAZOREDITS_EXT", nullptr)),
                 longText.c_str());

    char replacement[] = "3 4 \"\" 0 1";
    call<GetSetMediaTrackInfo>(track(0), "P_RAZOREDITS_EXT", replacement);
    EXPECT_EQ(print("razor"), "track=1 start=3.000000 end=4.000000 guid=\"\"\n");
    EXPECT_EQ(call<GetSetMediaTrackInfo>(static_cast<MediaTrack*>(nullptr), "P_RAZOREDITS_EXT", nullptr), nullptr);
}

TEST_F(ProjectModelTest, FolderDepthGivesDepthParentAndNumbers) {
    build("track top folder=1\n"
          "track inner folder=1\n"
          "track deep folder=-2\n"
          "track after\n"
          "track last folder=-1\n");
    const int depths[] = {0, 1, 2, 0, 0};
    const int parents[] = {-1, 0, 1, -1, -1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(call<GetTrackDepth>(track(i)), depths[i]) << i;
        EXPECT_EQ(call<GetParentTrack>(track(i)), parents[i] < 0 ? nullptr : track(parents[i])) << i;
        EXPECT_DOUBLE_EQ(trackValue(track(i), "IP_TRACKNUMBER"), i + 1);
        EXPECT_EQ(reinterpret_cast<std::intptr_t>(call<GetSetMediaTrackInfo>(track(i), "IP_TRACKNUMBER", nullptr)),
                  i + 1);
    }
    MediaTrack* master = call<GetMasterTrack>(static_cast<ReaProject*>(nullptr));
    EXPECT_DOUBLE_EQ(trackValue(master, "IP_TRACKNUMBER"), -1);
    EXPECT_DOUBLE_EQ(trackValue(nullptr, "IP_TRACKNUMBER"), 0);
    EXPECT_EQ(call<GetTrack>(static_cast<ReaProject*>(nullptr), 5), nullptr);

    // Closing the folder earlier moves the tracks after it out.
    EXPECT_TRUE(call<SetMediaTrackInfo_Value>(track(1), "I_FOLDERDEPTH", -1.0));
    EXPECT_EQ(call<GetTrackDepth>(track(2)), 0);
    EXPECT_EQ(call<GetParentTrack>(track(1)), track(0));
    EXPECT_EQ(call<GetParentTrack>(track(2)), nullptr);
}

TEST_F(ProjectModelTest, TrackAttributesHeightsAndSelection) {
    build("track a\ntrack b height=120 selected=1\ntrack c selected=1\n");
    EXPECT_DOUBLE_EQ(trackValue(track(0), "I_TCPH"), 80);
    EXPECT_DOUBLE_EQ(trackValue(track(1), "I_TCPH"), 120);
    EXPECT_DOUBLE_EQ(trackValue(track(1), "I_HEIGHTOVERRIDE"), 120);
    EXPECT_FALSE(call<SetMediaTrackInfo_Value>(track(0), "I_TCPH", 50));
    EXPECT_TRUE(call<SetMediaTrackInfo_Value>(track(0), "I_NCHAN", 5));
    EXPECT_DOUBLE_EQ(trackValue(track(0), "I_NCHAN"), 6);

    ReaProject* current = nullptr;
    EXPECT_EQ(call<CountSelectedTracks>(current), 2);
    EXPECT_EQ(call<GetSelectedTrack>(current, 1), track(2));
    call<SetOnlyTrackSelected>(track(0));
    EXPECT_EQ(call<CountSelectedTracks>(current), 1);
    EXPECT_EQ(call<GetSelectedTrack>(current, 0), track(0));
    EXPECT_TRUE(call<IsTrackSelected>(track(0)));
    EXPECT_FALSE(call<IsTrackSelected>(track(1)));

    char name[64] = "renamed";
    EXPECT_TRUE(call<GetSetMediaTrackInfo_String>(track(2), "P_NAME", name, true));
    char master[64] = {};
    EXPECT_FALSE(call<GetSetMediaTrackInfo_String>(call<GetMasterTrack>(current), "P_NAME", master, false));
    EXPECT_EQ(print("tracks"),
              "1 name=\"a\" selected=1 mute=0 solo=0 depth=0 folder=0 height=80 items=0 razor=\"\" spacer=0 "
              "compact=0 touched=0\n"
              "2 name=\"b\" selected=0 mute=0 solo=0 depth=0 folder=0 height=120 items=0 razor=\"\" spacer=0 "
              "compact=0 touched=0\n"
              "3 name=\"renamed\" selected=0 mute=0 solo=0 depth=0 folder=0 height=80 items=0 razor=\"\" "
              "spacer=0 compact=0 touched=0\n");
}

TEST_F(ProjectModelTest, EnvelopesAreFoundByNameChunkNameAndGuid) {
    build("track\nitem 1 0 4\n"
          "envelope 1 Volume\nenvelope 1 \"Volume (Pre-FX)\"\nenvelope 1 Pan\n"
          "envelope 1:1 Pitch\n");
    MediaTrack* tr = track(0);
    TrackEnvelope* volume = call<GetTrackEnvelopeByName>(tr, "Volume");
    TrackEnvelope* preFx = call<GetTrackEnvelopeByName>(tr, "Volume (Pre-FX)");
    ASSERT_NE(volume, nullptr);
    ASSERT_NE(preFx, nullptr);
    EXPECT_NE(volume, preFx);
    EXPECT_EQ(call<GetTrackEnvelopeByName>(tr, "Mute"), nullptr);
    EXPECT_EQ(call<CountTrackEnvelopes>(tr), 3);
    EXPECT_EQ(call<GetTrackEnvelope>(tr, 0), volume);
    EXPECT_EQ(call<GetTrackEnvelope>(tr, 3), nullptr);

    EXPECT_EQ(call<GetTrackEnvelopeByChunkName>(tr, "<VOLENV2"), volume);
    EXPECT_EQ(call<GetTrackEnvelopeByChunkName>(tr, "VOLENV2"), volume);
    EXPECT_EQ(call<GetTrackEnvelopeByChunkName>(tr, "<VOLENV"), preFx);
    EXPECT_EQ(call<GetTrackEnvelopeByChunkName>(tr, "<PANENV2"), call<GetTrackEnvelopeByName>(tr, "Pan"));
    EXPECT_EQ(call<GetTrackEnvelopeByChunkName>(tr, "<MUTEENV"), nullptr);
    const std::string guid = reinterpret_cast<const sim::Envelope*>(preFx)->guid;
    EXPECT_EQ(call<GetTrackEnvelopeByChunkName>(tr, guid.c_str()), preFx);
    EXPECT_EQ(call<GetTrackEnvelopeByChunkName>(tr, "{00000000-0000-0000-0000-000000000000}"), nullptr);

    MediaItem_Take* take = call<GetActiveTake>(item(0, 0));
    TrackEnvelope* pitch = call<GetTakeEnvelopeByName>(take, "Pitch");
    ASSERT_NE(pitch, nullptr);
    EXPECT_EQ(call<CountTakeEnvelopes>(take), 1);
    EXPECT_EQ(call<GetTakeEnvelope>(take, 0), pitch);
    int fx = 7, parameter = 7;
    EXPECT_EQ(call<Envelope_GetParentTake>(pitch, &fx, &parameter), take);
    EXPECT_EQ(fx, -1);
    EXPECT_EQ(parameter, -1);
    EXPECT_EQ(call<Envelope_GetParentTake>(volume, &fx, &parameter), nullptr);

    EXPECT_EQ(call<GetSelectedEnvelope>(static_cast<ReaProject*>(nullptr)), nullptr);
    build("track\nenvelope 1 Pan\nselect envelope 1 Pan\n");
    EXPECT_EQ(call<GetSelectedEnvelope>(static_cast<ReaProject*>(nullptr)),
              call<GetTrackEnvelopeByName>(track(0), "Pan"));
}

TEST_F(ProjectModelTest, PointsAreInsertedSortedDeletedByRangeAndSortedOnRequest) {
    build("track\nenvelope 1 Volume\npoint 1 Volume 1 0.5\npoint 1 Volume 3 1\n");
    TrackEnvelope* env = call<GetTrackEnvelopeByName>(track(0), "Volume");
    auto times = [&](int autoItem) {
        std::string out;
        const int count = call<CountEnvelopePointsEx>(env, autoItem);
        for (int i = 0; i < count; ++i) {
            double time = 0;
            EXPECT_TRUE(call<GetEnvelopePointEx>(env, autoItem, i, &time, static_cast<double*>(nullptr),
                                                 static_cast<int*>(nullptr), static_cast<double*>(nullptr),
                                                 static_cast<bool*>(nullptr)));
            out += (out.empty() ? "" : " ") + std::to_string(static_cast<int>(time));
        }
        return out;
    };
    bool noSort = true;
    EXPECT_TRUE(call<InsertEnvelopePointEx>(env, -1, 2.0, 0.7, 1, 0.0, true, static_cast<bool*>(nullptr)));
    EXPECT_EQ(times(-1), "1 2 3");
    EXPECT_TRUE(call<InsertEnvelopePointEx>(env, -1, 0.0, 0.1, 0, 0.0, false, &noSort));
    EXPECT_EQ(times(-1), "1 2 3 0");
    EXPECT_TRUE(call<Envelope_SortPoints>(env));
    EXPECT_EQ(times(-1), "0 1 2 3");

    double later = 5.0;
    EXPECT_TRUE(call<SetEnvelopePointEx>(env, -1, 0, &later, static_cast<double*>(nullptr), static_cast<int*>(nullptr),
                                         static_cast<double*>(nullptr), static_cast<bool*>(nullptr), &noSort));
    EXPECT_EQ(times(-1), "5 1 2 3");
    EXPECT_TRUE(call<Envelope_SortPointsEx>(env, -1));
    EXPECT_EQ(times(-1), "1 2 3 5");
    double earlier = 0.0;
    EXPECT_TRUE(call<SetEnvelopePoint>(env, 3, &earlier, static_cast<double*>(nullptr), static_cast<int*>(nullptr),
                                       static_cast<double*>(nullptr), static_cast<bool*>(nullptr),
                                       static_cast<bool*>(nullptr)));
    EXPECT_EQ(times(-1), "0 1 2 3");

    // The range keeps its end: points at start..end, end excluded, go.
    EXPECT_TRUE(call<DeleteEnvelopePointRangeEx>(env, -1, 1.0, 3.0));
    EXPECT_EQ(times(-1), "0 3");
    EXPECT_EQ(call<CountEnvelopePoints>(env), 2);
    EXPECT_FALSE(call<GetEnvelopePointEx>(env, -1, 2, static_cast<double*>(nullptr), static_cast<double*>(nullptr),
                                          static_cast<int*>(nullptr), static_cast<double*>(nullptr),
                                          static_cast<bool*>(nullptr)));
    EXPECT_EQ(print("envelope 1 Volume"),
              "time=0.000000 value=0.100000 shape=0 tension=0.000000 selected=0\n"
              "time=3.000000 value=1.000000 shape=0 tension=0.000000 selected=0\n");
}

TEST_F(ProjectModelTest, AutomationItemsHaveTheirOwnPoints) {
    build("track\nenvelope 1 Pan\npoint 1 Pan 0 0\n"
          "automation-item 1 Pan 2 2\npoint 1 Pan 2 -1 item=1\npoint 1 Pan 4 1 item=1\n");
    TrackEnvelope* env = call<GetTrackEnvelopeByName>(track(0), "Pan");
    EXPECT_EQ(call<CountAutomationItems>(env), 1);
    EXPECT_EQ(call<CountEnvelopePointsEx>(env, -1), 1);
    EXPECT_EQ(call<CountEnvelopePointsEx>(env, 0), 2);
    EXPECT_EQ(call<CountEnvelopePointsEx>(env, 0 | 0x10000000), 2);
    EXPECT_EQ(call<CountEnvelopePointsEx>(env, 1), 0);
    EXPECT_TRUE(call<InsertEnvelopePointEx>(env, 0, 3.0, 0.5, 0, 0.0, false, static_cast<bool*>(nullptr)));
    EXPECT_FALSE(call<InsertEnvelopePointEx>(env, 1, 3.0, 0.5, 0, 0.0, false, static_cast<bool*>(nullptr)));
    double value = 0;
    EXPECT_TRUE(call<GetEnvelopePointEx>(env, 0, 1, static_cast<double*>(nullptr), &value, static_cast<int*>(nullptr),
                                         static_cast<double*>(nullptr), static_cast<bool*>(nullptr)));
    EXPECT_DOUBLE_EQ(value, 0.5);
    EXPECT_EQ(call<CountEnvelopePoints>(env), 1);

    // The automation item's curve replaces the envelope's own over its range.
    double slope = 0;
    evaluate(env, 2.5, 48000.0, 1, value, slope);
    EXPECT_DOUBLE_EQ(value, -0.25);
    evaluate(env, 5.0, 48000.0, 1, value, slope);
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_EQ(print("envelope 1 Pan"),
              "time=0.000000 value=0.000000 shape=0 tension=0.000000 selected=0\n"
              "item=1 time=2.000000 value=-1.000000 shape=0 tension=0.000000 selected=0\n"
              "item=1 time=3.000000 value=0.500000 shape=0 tension=0.000000 selected=0\n"
              "item=1 time=4.000000 value=1.000000 shape=0 tension=0.000000 selected=0\n");
}

TEST_F(ProjectModelTest, EvaluateFollowsLinearAndSquareShapes) {
    build("track\nenvelope 1 Volume\n"
          "point 1 Volume 1 0.2 0\npoint 1 Volume 3 0.6 1\npoint 1 Volume 5 1.0 0\npoint 1 Volume 6 0.0 2\n"
          "point 1 Volume 7 1.0\n");
    TrackEnvelope* env = call<GetTrackEnvelopeByName>(track(0), "Volume");
    const struct {
        double time;
        double value;
    } cases[] = {
        {0.0, 0.2}, {1.0, 0.2}, {2.0, 0.4}, {2.5, 0.5}, {3.0, 0.6}, {4.0, 0.6},
        {4.999, 0.6}, {5.0, 1.0}, {6.5, 0.5}, {7.0, 1.0}, {100.0, 1.0},
    };
    for (const auto& c : cases) {
        double value = -1, slope = -1;
        evaluate(env, c.time, 1000.0, 1, value, slope);
        EXPECT_NEAR(value, c.value, 1e-9) << c.time;
    }
    double value = 0, slope = 0;
    evaluate(env, 2.0, 1000.0, 1, value, slope);
    EXPECT_NEAR(slope, 0.2 / 1000.0, 1e-9);  // per sample
    // A square stretch stays valid up to the next point.
    EXPECT_EQ(evaluate(env, 4.0, 1000.0, 5000, value, slope), 1000);
    EXPECT_EQ(evaluate(static_cast<TrackEnvelope*>(nullptr), 1.0, 1000.0, 1, value, slope), 1);
}

TEST_F(ProjectModelTest, TakesSourcesStretchMarkersAndMidi) {
    build("track\nitem 1 2 4 offset=1 playrate=2 channels=1 name=vox\nitem 1 8 10 midi=1\ntempo 90\n");
    MediaItem_Take* take = call<GetActiveTake>(item(0, 0));
    EXPECT_EQ(call<CountTakes>(item(0, 0)), 1);
    EXPECT_EQ(call<GetTake>(item(0, 0), 0), take);
    EXPECT_EQ(call<GetTake>(item(0, 0), 1), nullptr);
    EXPECT_EQ(call<GetMediaSourceNumChannels>(call<GetMediaItemTake_Source>(take)), 1);
    EXPECT_FALSE(call<TakeIsMIDI>(take));

    EXPECT_EQ(call<SetTakeStretchMarker>(take, -1, 1.0, static_cast<const double*>(nullptr)), 0);
    EXPECT_EQ(call<SetTakeStretchMarker>(take, -1, 0.5, static_cast<const double*>(nullptr)), 0);
    EXPECT_EQ(call<SetTakeStretchMarker>(take, -1, 1.0, static_cast<const double*>(nullptr)), -1);
    const double source = 9.0;
    EXPECT_EQ(call<SetTakeStretchMarker>(take, -1, 1.5, &source), 2);
    const auto& markers = reinterpret_cast<const sim::Take*>(take)->stretchMarkers;
    ASSERT_EQ(markers.size(), 3u);
    // Positions are in take time, which runs at the source's pace from the offset.
    EXPECT_DOUBLE_EQ(markers[0].sourcePosition, 1 + 0.5);
    EXPECT_DOUBLE_EQ(markers[1].sourcePosition, 1 + 1.0);
    EXPECT_DOUBLE_EQ(markers[2].sourcePosition, 9.0);
    EXPECT_EQ(call<SetTakeStretchMarker>(take, 0, 1.2, static_cast<const double*>(nullptr)), 0);
    EXPECT_DOUBLE_EQ(markers[0].position, 1.0);  // kept before its neighbour
    EXPECT_EQ(call<SetTakeStretchMarker>(take, 5, 1.2, static_cast<const double*>(nullptr)), -1);

    MediaItem* midi = item(0, 1);
    EXPECT_TRUE(call<TakeIsMIDI>(call<GetActiveTake>(midi)));
    EXPECT_DOUBLE_EQ(call<TimeMap_timeToQN>(2.0), 3.0);  // 90 BPM
    EXPECT_TRUE(call<MIDI_SetItemExtents>(midi, 3.0, 9.0));
    EXPECT_DOUBLE_EQ(itemValue(midi, "D_POSITION"), 2.0);
    EXPECT_DOUBLE_EQ(itemValue(midi, "D_LENGTH"), 4.0);
    EXPECT_EQ(item(0, 1), midi);  // after the audio item at the same position
    EXPECT_FALSE(call<MIDI_SetItemExtents>(item(0, 0), 3.0, 9.0));  // not a MIDI take
}

TEST_F(ProjectModelTest, CursorsTimeSelectionLoopAndTheChangeCount) {
    sim::Host& host = build("track\nitem 1 0 1\n");
    ReaProject* current = nullptr;
    const int before = call<GetProjectStateChangeCount>(current);
    call<SetEditCurPos>(4.5, false, false);
    EXPECT_DOUBLE_EQ(call<GetCursorPosition>(), 4.5);
    double start = 3, end = 1;
    call<GetSet_LoopTimeRange2>(current, true, false, &start, &end, false);
    start = 10, end = 12;
    call<GetSet_LoopTimeRange2>(current, true, true, &start, &end, false);
    double readStart = 0, readEnd = 0;
    call<GetSet_LoopTimeRange2>(current, false, false, &readStart, &readEnd, false);
    EXPECT_DOUBLE_EQ(readStart, 1);
    EXPECT_DOUBLE_EQ(readEnd, 3);
    call<GetSet_LoopTimeRange2>(host.handle(host.currentProject()), false, true, &readStart, &readEnd, false);
    EXPECT_DOUBLE_EQ(readStart, 10);
    EXPECT_DOUBLE_EQ(readEnd, 12);
    call<GetSet_LoopTimeRange>(false, true, &readStart, &readEnd, false);
    EXPECT_DOUBLE_EQ(readEnd, 12);

    int count = call<GetProjectStateChangeCount>(current);
    EXPECT_GT(count, before);
    auto moved = [&] {
        const int now = call<GetProjectStateChangeCount>(current);
        const bool changed = now != count;
        count = now;
        return changed;
    };
    call<SetMediaItemInfo_Value>(item(0, 0), "D_VOL", 0.5);
    EXPECT_TRUE(moved());
    call<SetMediaItemSelected>(item(0, 0), true);
    EXPECT_TRUE(moved());
    call<SetMediaTrackInfo_Value>(track(0), "B_MUTE", 1);
    EXPECT_TRUE(moved());
    call<SplitMediaItem>(item(0, 0), 0.5);
    EXPECT_TRUE(moved());
    call<GetMediaItemInfo_Value>(item(0, 0), "D_VOL");
    EXPECT_FALSE(moved());
}

}  // namespace
}  // namespace owltest
