// The project state change count: one step for each write that changes a value, none for a write of
// the value already held.
#include <functional>
#include <string>

#include "project/handle.h"
#include "support/host_call.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class ChangeCountTest : public ScenarioFixture {
protected:
    void SetUp() override {
        scenario(
            "track\ntrack\nitem 1 0 2\nitem 2 1 2\n"
            // Loop points apart from the time selection, so that each write is seen on its own.
            "host-toggle 40621 0\ncursor 1\ntime-selection 1 2\nloop 1 2\nselect tracks 1\nselect items 1:1\n"
            "razor-text 1 \"0 1 \\\"\\\"\"\n");
    }
    int count() { return simHost().currentProject().stateChangeCount; }
    MediaTrack* track(int i) { return sim::handle<MediaTrack>(simHost().currentProject().track(i)); }
    MediaItem* item(int t) {
        return sim::handle<MediaItem>(simHost().currentProject().track(t)->items[0].get());
    }
};

TEST_F(ChangeCountTest, AWriteCountsOnlyWhenItChangesAValue) {
    sim::Host& h = simHost();
    double one = 1, two = 2, three = 3;
    const struct {
        const char* what;
        std::function<void()> same;     // writes what is held
        std::function<void()> changed;  // writes something else
    } writes[] = {
        {"edit cursor", [&] { callHost<SetEditCurPos>(h, 1.0, false, false); },
         [&] { callHost<SetEditCurPos>(h, 1.5, false, false); }},
        {"time selection",
         [&] { callHost<GetSet_LoopTimeRange2>(h, nullptr, true, false, &one, &two, false); },
         [&] { callHost<GetSet_LoopTimeRange2>(h, nullptr, true, false, &one, &three, false); }},
        {"loop points", [&] { callHost<GetSet_LoopTimeRange>(h, true, true, &two, &one, false); },
         [&] { callHost<GetSet_LoopTimeRange>(h, true, true, &two, &three, false); }},
        {"only track selected", [&] { callHost<SetOnlyTrackSelected>(h, track(0)); },
         [&] { callHost<SetOnlyTrackSelected>(h, track(1)); }},
        {"track selected", [&] { callHost<SetTrackSelected>(h, track(1), true); },
         [&] { callHost<SetTrackSelected>(h, track(0), true); }},
        {"item selected", [&] { callHost<SetMediaItemSelected>(h, item(0), true); },
         [&] { callHost<SetMediaItemSelected>(h, item(1), true); }},
        {"all items", [&] { callHost<SelectAllMediaItems>(h, nullptr, true); },
         [&] { callHost<SelectAllMediaItems>(h, nullptr, false); }},
        {"razor text",
         [&] { callHost<GetSetMediaTrackInfo>(h, track(0), "P_RAZOREDITS_EXT", (void*)"0 1 \"\""); },
         [&] { callHost<GetSetMediaTrackInfo>(h, track(0), "P_RAZOREDITS_EXT", (void*)"0 2 \"\""); }},
        {"razor text by string",
         [&] {
             char text[] = "0 2 \"\"";
             callHost<GetSetMediaTrackInfo_String>(h, track(0), "P_RAZOREDITS_EXT", text, true);
         },
         [&] {
             char text[] = "";
             callHost<GetSetMediaTrackInfo_String>(h, track(0), "P_RAZOREDITS_EXT", text, true);
         }},
        {"item position", [&] { callHost<SetMediaItemInfo_Value>(h, item(1), "D_POSITION", 1.0); },
         [&] { callHost<SetMediaItemInfo_Value>(h, item(1), "D_POSITION", 4.0); }},
        {"clamped volume", [&] { callHost<SetMediaItemInfo_Value>(h, item(1), "D_VOL", 1.0); },
         [&] { callHost<SetMediaItemInfo_Value>(h, item(1), "D_VOL", -1.0); }},
        {"track mute", [&] { callHost<SetMediaTrackInfo_Value>(h, track(1), "B_MUTE", 0.0); },
         [&] { callHost<SetMediaTrackInfo_Value>(h, track(1), "B_MUTE", 1.0); }},
    };
    for (const auto& write : writes) {
        const int before = count();
        write.same();
        EXPECT_EQ(count(), before) << write.what << ": the same value";
        write.changed();
        EXPECT_GT(count(), before) << write.what << ": a new value";
        const int after = count();
        write.changed();
        EXPECT_EQ(count(), after) << write.what << ": the new value again";
    }
}

TEST_F(ChangeCountTest, OneWriteCountsOnce) {
    const int before = count();
    callHost<SetOnlyTrackSelected>(simHost(), track(1));  // two tracks change
    EXPECT_EQ(count(), before + 1);
    callHost<SelectAllMediaItems>(simHost(), nullptr, true);
    EXPECT_EQ(count(), before + 2);
    simHost().runAction(40289);  // Item: Unselect all items
    EXPECT_EQ(count(), before + 3);
    simHost().runAction(40289);
    EXPECT_EQ(count(), before + 3);
}

}  // namespace
}  // namespace owltest
