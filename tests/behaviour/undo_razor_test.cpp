// Undo points keep the razor text of every track, which the project-file form does not hold.
#include "project/handle.h"
#include "support/host_call.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class UndoRazorTest : public ScenarioFixture {
protected:
    Strings razor() { return column("tracks", "razor"); }
    MediaTrack* track(int i) { return sim::handle<MediaTrack>(simHost().currentProject().track(i)); }
    void setRazor(int i, const char* text) {
        callHost<GetSetMediaTrackInfo>(simHost(), track(i), "P_RAZOREDITS_EXT", const_cast<char*>(text));
    }
};

TEST_F(UndoRazorTest, UndoAfterARazorMoveBringsEveryTracksRazorTextBack) {
    scenario("track\ntrack\ntrack\nrazor-text 2 \"1 2 \\\"\\\"\"\n");
    const Strings before = razor();
    ASSERT_EQ(before, (Strings{"\"\"", "\"1 2 \\\"\\\"\"", "\"\""}));
    // A move down one track, marked as the razor commands mark theirs.
    setRazor(2, "1 2 \"\"");
    setRazor(1, "");
    callHost<Undo_OnStateChange>(simHost(), "Razor Edit");
    EXPECT_EQ(razor(), (Strings{"\"\"", "\"\"", "\"1 2 \\\"\\\"\""}));
    scenario("undo\n");
    EXPECT_EQ(razor(), before);
}

TEST_F(UndoRazorTest, AnUndoBlockKeepsTheRazorTextsOfBeforeItsChanges) {
    scenario("track\ntrack\nrazor-text 1 \"0 1 \\\"\\\",3 4 \\\"\\\"\"\n");
    const Strings before = razor();
    callHost<Undo_BeginBlock>(simHost());
    setRazor(0, "");
    setRazor(1, "5 6 \"\"");
    callHost<Undo_EndBlock>(simHost(), "Razor", -1);
    scenario("track\n");  // a track added after the point has no razor text to bring back
    scenario("undo\n");
    EXPECT_EQ(razor(), before);
}

}  // namespace
}  // namespace owltest
