// Toggle states as the host sees them, and their persistence in the extension-state store.
#include "support/host_fixture.h"

namespace owltest {
namespace {

class TogglesTest : public HostTest {};

TEST_F(TogglesTest, TwoSwitchesRestoreTheStateAndWriteOnThenOff) {
    sim::Host& h = start();
    const int hover = command("OB_HOVERMODE");
    EXPECT_EQ(h.toggleState(hover), 0);
    EXPECT_EQ(stored("OB_HOVERMODE"), nullptr);
    run("OB_HOVERMODE");
    EXPECT_EQ(h.toggleState(hover), 1);
    ASSERT_NE(stored("OB_HOVERMODE"), nullptr);
    EXPECT_EQ(*stored("OB_HOVERMODE"), "on");
    run("OB_HOVERMODE");
    EXPECT_EQ(h.toggleState(hover), 0);
    EXPECT_EQ(*stored("OB_HOVERMODE"), "off");
    EXPECT_TRUE(h.extState.values().at({"ZAV", "OB_HOVERMODE"}).persist);
}

TEST_F(TogglesTest, DefaultOnReportsOnUntilSwitchedAndIsStoredOnAfterTwoSwitches) {
    sim::Host& h = start();
    const int hide = command("ZAV_HIDEOTHERENVELOPESOPTION");
    EXPECT_EQ(h.toggleState(hide), 1);
    run("ZAV_HIDEOTHERENVELOPESOPTION");
    EXPECT_EQ(h.toggleState(hide), 0);
    run("ZAV_HIDEOTHERENVELOPESOPTION");
    EXPECT_EQ(h.toggleState(hide), 1);
    EXPECT_EQ(*stored("ZAV_HIDEOTHERENVELOPESOPTION"), "on");
}

TEST_F(TogglesTest, OnlyTheExactTextOnRestoresAToggleAsOn) {
    const struct {
        const char* stored;
        int state;
    } cases[] = {{"on", 1}, {"ON", 0}, {"1", 0}, {"", 0}, {"off", 0}, {"onx", 0}, {"on ", 0}, {"o", 0}};
    for (const auto& c : cases) {
        start();
        host().extState.set("ZAV", "ZAV_HIDEOTHERENVELOPESOPTION", c.stored, true);
        restart();
        EXPECT_EQ(host().toggleState(command("ZAV_HIDEOTHERENVELOPESOPTION")), c.state)
            << '"' << c.stored << '"';
    }
}

TEST_F(TogglesTest, SwitchedStateSurvivesARestart) {
    start();
    run("OB_SMARTFADETRIM");
    restart();
    EXPECT_EQ(host().toggleState(command("OB_SMARTFADETRIM")), 1);
}

TEST_F(TogglesTest, PlainCommandReportsNoStateAndNeverWritesTheStore) {
    sim::Host& h = start();
    run("ZAV_TEST");
    run("ZAV_TEST");
    EXPECT_EQ(h.toggleState(command("ZAV_TEST")), -1);
    EXPECT_EQ(stored("ZAV_TEST"), nullptr);
}

TEST_F(TogglesTest, UnknownNumbersAreNotTheExtensions) {
    sim::Host& h = start();
    ASSERT_EQ(h.registrations.commandHooks.size(), 1u);
    ASSERT_EQ(h.registrations.toggleCallbacks.size(), 1u);
    sim::CurrentHost scope(h);
    EXPECT_FALSE(h.registrations.commandHooks[0](nullptr, 40001, 0, -1, 0, nullptr));
    EXPECT_EQ(h.registrations.toggleCallbacks[0](40001), -1);
    EXPECT_TRUE(h.extState.values().empty());
}

}  // namespace
}  // namespace owltest
