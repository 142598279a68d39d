// InsertTrackAtIndex in the current project, and a new track given another track's state chunk, as
// the export to a new project builds its tracks.
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class TrackInsertTest : public ScenarioFixture {};

TEST_F(TrackInsertTest, ATrackIsInsertedAtTheIndexKeptWithinTheTrackList) {
    const struct {
        int index;
        Strings names;
    } cases[] = {
        {1, {"\"a\"", "\"\"", "\"b\""}},  {0, {"\"\"", "\"a\"", "\"b\""}},  {2, {"\"a\"", "\"b\"", "\"\""}},
        {-3, {"\"\"", "\"a\"", "\"b\""}}, {99, {"\"a\"", "\"b\"", "\"\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        runText("track a\ntrack b\n");
        call<InsertTrackAtIndex>(c.index, false);
        EXPECT_EQ(column("tracks", "name"), c.names);
    }
    // Into the current tab only, and the insert is an edit.
    runText("track a\nproject-tab add\n");
    call<InsertTrackAtIndex>(0, true);
    EXPECT_EQ(column("projects", "tracks"), (Strings{"1", "1"}));
    EXPECT_EQ(column("projects", "dirty"), (Strings{"1", "1"}));
}

TEST_F(TrackInsertTest, ANewTrackTakesAStrippedSourceChunk) {
    scenario("track Dialog\nitem 1 0 1\nset track 1 I_NCHAN 4\nproject-tab add\n");
    const std::string blank = scenario("track\nprint chunk track 1\n");
    EXPECT_NE(blank.find("NAME \"\""), std::string::npos);
    EXPECT_NE(blank.find("NCHAN 2"), std::string::npos);
    scenario("project-tab select 1\n");
    std::string chunk = scenario("print chunk track 1\n");
    const size_t item = chunk.find("<ITEM");
    ASSERT_NE(item, std::string::npos);
    chunk.erase(item, chunk.rfind('>') - item);  // the item's block, up to the track's own end
    scenario("project-tab select 2\n");
    call<InsertTrackAtIndex>(0, false);
    MediaTrack* fresh = call<GetTrack>(static_cast<ReaProject*>(nullptr), 0);
    EXPECT_TRUE(call<SetTrackStateChunk>(fresh, chunk.c_str(), true));
    EXPECT_EQ(column("tracks", "name"), (Strings{"\"Dialog\"", "\"\""}));
    EXPECT_EQ(column("tracks", "items"), (Strings{"0", "0"}));
    EXPECT_EQ(call<GetMediaTrackInfo_Value>(fresh, "I_NCHAN"), 4.0);
}

}  // namespace
}  // namespace owltest
