// The headless host itself: handles that outlive an undo or a load, undo points of changes already made,
// a host that fails to start, host functions that fail, and the host's smaller promises.
#include <pwd.h>
#include <unistd.h>

#include <fstream>
#include <utility>

#include "support/host_call.h"
#include "support/host_fixture.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

namespace fn = ob::host::fn;

const std::string kDeadHandle = "the extension used a handle of a deleted object";

class HostRobustnessTest : public HostTest {
protected:
    void SetUp() override { start(); }

    template <class Tag, class... Args>
    auto call(Args... args) {
        return callHost<Tag>(host(), args...);
    }

    sim::Project& project() { return host().currentProject(); }

    // A track with an item of one take at `position`, and a volume envelope of two points on both.
    void addTrackWithItem(const std::string& name, double position) {
        sim::Track& track = project().addTrack(name);
        sim::Take& take = project().addTake(project().addItem(track, position, 2.0));
        take.source->file = name + ".wav";
        sim::EnvelopePoints points(2);
        points[0].value = 1.0;
        points[1].time = 1.0;
        points[1].value = 0.5;
        project().addEnvelope(track, "Volume", "VOLENV2").points = points;
        project().addEnvelope(take, "Volume", "VOLENV").points = points;
    }

    double position(MediaItem* item) { return call<fn::GetMediaItemInfo_Value>(item, "D_POSITION"); }
};

TEST_F(HostRobustnessTest, AnUndoKeepsEveryObjectThatSurvivesItWithItsHandle) {
    addTrackWithItem("drums", 1.0);
    MediaTrack* master = call<fn::GetMasterTrack>(nullptr);
    MediaTrack* track = call<fn::GetTrack>(nullptr, 0);
    MediaItem* item = call<fn::GetMediaItem>(nullptr, 0);
    MediaItem_Take* take = call<fn::GetActiveTake>(item);
    PCM_source* source = call<fn::GetMediaItemTake_Source>(take);
    TrackEnvelope* trackEnvelope = call<fn::GetTrackEnvelope>(track, 0);
    TrackEnvelope* takeEnvelope = call<fn::GetTakeEnvelope>(take, 0);

    call<fn::Undo_BeginBlock>();
    call<fn::SetMediaItemInfo_Value>(item, "D_POSITION", 4.0);
    call<fn::SetMediaTrackInfo_Value>(track, "D_VOL", 0.5);
    call<fn::Undo_EndBlock>("Move", -1);
    host().undoLast();

    EXPECT_EQ(call<fn::GetMasterTrack>(nullptr), master);
    EXPECT_EQ(call<fn::GetTrack>(nullptr, 0), track);
    EXPECT_EQ(call<fn::GetMediaItem>(nullptr, 0), item);
    EXPECT_EQ(call<fn::GetActiveTake>(item), take);
    EXPECT_EQ(call<fn::GetMediaItemTake_Source>(take), source);
    EXPECT_EQ(call<fn::GetTrackEnvelope>(track, 0), trackEnvelope);
    EXPECT_EQ(call<fn::GetTakeEnvelope>(take, 0), takeEnvelope);
    // The kept objects hold the state from before the block.
    EXPECT_EQ(position(item), 1.0);
    EXPECT_EQ(call<fn::GetMediaTrackInfo_Value>(track, "D_VOL"), 1.0);
    EXPECT_EQ(call<fn::CountEnvelopePoints>(trackEnvelope), 2);
    EXPECT_EQ(call<fn::CountEnvelopePoints>(takeEnvelope), 2);
    EXPECT_TRUE(host().failures.empty()) << host().failures.front();
}

TEST_F(HostRobustnessTest, HandlesOfObjectsAnUndoDeletedAnswerZeroAndAreReported) {
    addTrackWithItem("drums", 1.0);
    call<fn::Undo_BeginBlock>();
    addTrackWithItem("bass", 3.0);
    MediaTrack* track = call<fn::GetTrack>(nullptr, 1);
    MediaItem* item = call<fn::GetTrackMediaItem>(track, 0);
    MediaItem_Take* take = call<fn::GetActiveTake>(item);
    TrackEnvelope* envelope = call<fn::GetTakeEnvelope>(take, 0);
    call<fn::Undo_EndBlock>("Add a track", -1);
    host().undoLast();
    ASSERT_EQ(project().tracks.size(), 1u);

    EXPECT_EQ(call<fn::GetMediaTrackInfo_Value>(track, "I_NCHAN"), 0.0);
    EXPECT_EQ(call<fn::GetMediaItemInfo_Value>(item, "D_LENGTH"), 0.0);
    EXPECT_EQ(call<fn::GetMediaItemTakeInfo_Value>(take, "D_PLAYRATE"), 0.0);
    EXPECT_EQ(call<fn::CountEnvelopePoints>(envelope), 0);
    EXPECT_EQ(host().failures, std::vector<std::string>(4, kDeadHandle));
}

TEST_F(HostRobustnessTest, UndoingAStateChangeGoesBackToTheStateBeforeIt) {
    addTrackWithItem("drums", 1.0);
    MediaItem* item = call<fn::GetMediaItem>(nullptr, 0);
    call<fn::Undo_BeginBlock>();
    call<fn::SetMediaItemInfo_Value>(item, "D_POSITION", 2.0);
    call<fn::Undo_EndBlock>("Move in a block", -1);
    call<fn::SetMediaItemInfo_Value>(item, "D_POSITION", 5.0);
    call<fn::Undo_OnStateChange>("Move");
    call<fn::SetMediaItemInfo_Value>(item, "D_POSITION", 7.0);
    call<fn::Undo_OnStateChange>("Move again");
    ASSERT_EQ(host().undo.points().size(), 3u);

    for (double expected : {5.0, 2.0, 1.0}) {
        host().undoLast();
        EXPECT_EQ(position(item), expected);
    }
    EXPECT_TRUE(host().failures.empty()) << host().failures.front();
}

TEST_F(HostRobustnessTest, OnlyTheOutermostUndoBlockWritesTheProject) {
    addTrackWithItem("drums", 1.0);
    MediaItem* item = call<fn::GetMediaItem>(nullptr, 0);
    const long before = host().snapshotsTaken;
    call<fn::Undo_BeginBlock>();
    EXPECT_EQ(host().snapshotsTaken, before + 1);
    call<fn::SetMediaItemInfo_Value>(item, "D_POSITION", 2.0);
    call<fn::Undo_BeginBlock>();
    call<fn::Undo_BeginBlock>();
    call<fn::SetMediaItemInfo_Value>(item, "D_POSITION", 3.0);
    call<fn::Undo_EndBlock>("Inner", -1);
    call<fn::Undo_EndBlock>("Middle", -1);
    EXPECT_EQ(host().snapshotsTaken, before + 1);
    call<fn::Undo_EndBlock>("Outer", -1);

    ASSERT_EQ(host().undo.points().size(), 1u);
    EXPECT_EQ(host().undo.points()[0].text, "Outer");
    host().undoLast();
    EXPECT_EQ(position(item), 1.0);
}

TEST_F(HostRobustnessTest, AHostFunctionThatThrowsRecordsTheErrorAndTheCommandGoesOn) {
    sim::HostOptions unwritable = options();
    unwritable.stateDir = "/proc/owltest-none/state";
    sim::Host& h = start(unwritable);
    // A toggle stores its state with persist, which cannot be written there.
    const int toggle = command("ZAV_HIDEOTHERENVELOPESOPTION");
    const int state = h.toggleState(toggle);
    bool handled = false;
    EXPECT_NO_THROW(handled = h.runAction(toggle));
    EXPECT_TRUE(handled);
    EXPECT_EQ(h.toggleState(toggle), 1 - state);
    ASSERT_EQ(h.failures.size(), 1u);
    EXPECT_EQ(h.failures[0].rfind("SetExtState failed: ", 0), 0u) << h.failures[0];
}

TEST_F(HostRobustnessTest, TheMainWindowIsOneWindow) {
    EXPECT_NE(host().record().hwnd_main, nullptr);
    EXPECT_EQ(call<fn::GetMainHwnd>(), host().record().hwnd_main);
}

TEST_F(HostRobustnessTest, AHostNumberIsHandledAndANumberNobodyHasIsNot) {
    struct Case {
        int command;
        bool handled;
    };
    const Case cases[] = {
        {40514, true},  // the edit cursor to the mouse: a role the host performs
        {40001, true},  // a number only logged
        {0, false},
        {-3, false},
        {sim::Registrations::kFirstCommand + 5000, false},  // in the extension's range, not registered
    };
    for (const Case& c : cases) {
        const size_t logged = host().commands.log().size();
        EXPECT_EQ(host().runAction(c.command), c.handled) << c.command;
        EXPECT_EQ(host().commands.log().size(), logged + (c.handled ? 1 : 0)) << c.command;
    }
}

TEST_F(HostRobustnessTest, ConsoleTextTakesShowPrefixedMessagesWithoutThePrefix) {
    struct Case {
        std::vector<const char*> writes;
        std::string text;
    };
    const Case cases[] = {
        {{"!SHOW:hello"}, "hello"},
        {{"a", "!SHOW:b", "c"}, "abc"},
        {{"a", "!SHOW:"}, "a"},
        {{"a", ""}, ""},
        {{"say !SHOW:x"}, "say !SHOW:x"},
    };
    for (const Case& c : cases) {
        call<fn::ShowConsoleMsg>("");
        for (const char* message : c.writes) call<fn::ShowConsoleMsg>(message);
        EXPECT_EQ(host().console.text, c.text) << c.writes.front();
    }
}

class FailedStartTest : public HostTest {};

std::string loginSeen() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_name ? entry->pw_name : "";
}

TEST_F(FailedStartTest, AHostThatFailsToStartLeavesTheHostBeforeItCurrent) {
    const std::filesystem::path notALibrary = m_state.path() / "not-a-library.so";
    std::ofstream(notALibrary) << "text, not code\n";
    const std::filesystem::path paths[] = {m_state.path() / "missing.so", notALibrary};
    for (const std::filesystem::path& plugin : paths) {
        sim::HostOptions failing = options();
        failing.plugin = plugin;
        failing.login = "failing-login";

        EXPECT_THROW(sim::Host{failing}, std::runtime_error) << plugin;
        EXPECT_THROW(sim::Host::current(), std::logic_error) << plugin;
        EXPECT_NE(loginSeen(), "failing-login") << plugin;

        sim::HostOptions outer = options();
        outer.login = "outer-login";
        sim::Host& running = start(outer);
        EXPECT_THROW(sim::Host{failing}, std::runtime_error) << plugin;
        EXPECT_EQ(&sim::Host::current(), &running) << plugin;
        EXPECT_EQ(loginSeen(), "outer-login") << plugin;
        stop();
    }
}

class ProjectHandlesTest : public ScenarioFixture {};

TEST_F(ProjectHandlesTest, LoadKeepsTheObjectsTheFileHasAndNewProjectTheProject) {
    const std::string file = (m_state.path() / "saved.rpp").string();
    scenario("track drums\nitem 1 0 2 name=kick\nenvelope 1 Volume\nsave \"" + file + "\"\ntrack bass\n");
    ReaProject* tab = call<fn::EnumProjects>(-1, nullptr, 0);
    MediaTrack* master = call<fn::GetMasterTrack>(nullptr);
    MediaTrack* drums = call<fn::GetTrack>(nullptr, 0);
    MediaTrack* bass = call<fn::GetTrack>(nullptr, 1);
    MediaItem* kick = call<fn::GetMediaItem>(nullptr, 0);
    TrackEnvelope* volume = call<fn::GetTrackEnvelope>(drums, 0);

    scenario("load \"" + file + "\"\n");
    EXPECT_EQ(call<fn::GetTrack>(nullptr, 0), drums);
    EXPECT_EQ(call<fn::GetMediaItem>(nullptr, 0), kick);
    EXPECT_EQ(call<fn::GetTrackEnvelope>(drums, 0), volume);
    EXPECT_EQ(call<fn::CountTracks>(nullptr), 1);
    EXPECT_TRUE(takeFailures().empty());
    EXPECT_EQ(call<fn::GetMediaTrackInfo_Value>(bass, "I_NCHAN"), 0.0);
    EXPECT_EQ(takeFailures(), std::vector<std::string>{kDeadHandle});

    scenario("new-project\n");
    EXPECT_EQ(call<fn::EnumProjects>(-1, nullptr, 0), tab);
    EXPECT_EQ(call<fn::GetMasterTrack>(tab), master);
    EXPECT_EQ(call<fn::CountTracks>(tab), 0);
    EXPECT_TRUE(takeFailures().empty());
    EXPECT_EQ(call<fn::CountTrackMediaItems>(drums), 0);
    EXPECT_EQ(call<fn::GetMediaItemInfo_Value>(kick, "D_POSITION"), 0.0);
    EXPECT_EQ(takeFailures(), std::vector<std::string>(2, kDeadHandle));
}

}  // namespace
}  // namespace owltest
