// What the headless host does with registrations as the host does: menus built once through the
// hooks' flag 0 and shown through flag 1, top-level menus only when added to the main menu, and
// actions only in the section their record names.
#include <string>
#include <vector>

#include "api/function_table.h"
#include "support/host_call.h"
#include "support/host_fixture.h"

namespace owltest {
namespace {

namespace fn = ob::host::fn;

struct HookCall {
    std::string menuId;
    const void* menu;
    int flag;
    bool operator==(const HookCall& other) const {
        return menuId == other.menuId && menu == other.menu && flag == other.flag;
    }
};

std::vector<HookCall> g_hookCalls;
std::vector<int> g_commandsHooked;

void recordingMenuHook(const char* menuId, void* menu, int flag) {
    g_hookCalls.push_back({menuId, menu, flag});
}

bool recordingCommandHook(KbdSectionInfo*, int command, int, int, int, HWND) {
    g_commandsHooked.push_back(command);
    return true;
}

int alwaysOn(int) {
    return 1;
}

class HostRegistrationsTest : public HostTest {
protected:
    void SetUp() override {
        g_hookCalls.clear();
        g_commandsHooked.clear();
        start();
    }

    template <class Tag, class... Args>
    auto call(Args... args) {
        return callHost<Tag>(host(), args...);
    }

    void registerCallback(const char* key, void* callback) {
        EXPECT_EQ(call<fn::plugin_register>(key, callback), 1);
    }

    const sim::MenuEntry* optionsEntry(const char* label) {
        const sim::Menu* menu = host().showMenu("Main extensions");
        return menu ? sim::findEntry(*menu, {"Owlbridge", label}) : nullptr;
    }
};

TEST_F(HostRegistrationsTest, AMenuIsBuiltAtStartUpAndWhenRebuiltAndOnlyPreparedEachTimeItIsShown) {
    // Registered after start-up: the menu was built before this hook was there.
    registerCallback("hookcustommenu", sim::asAddress(&recordingMenuHook));
    const sim::Menu* built = host().showMenu("Main extensions");
    EXPECT_EQ(host().showMenu("Main extensions"), built);
    EXPECT_EQ(g_hookCalls,
              (std::vector<HookCall>{{"Main extensions", built, 1}, {"Main extensions", built, 1}}));

    g_hookCalls.clear();
    host().rebuildMenus();
    const sim::Menu* rebuilt = host().showMenu("Main extensions");
    EXPECT_NE(rebuilt, built);
    EXPECT_EQ(g_hookCalls,
              (std::vector<HookCall>{{"Main extensions", rebuilt, 0}, {"Main extensions", rebuilt, 1}}));
    // The extension's own hook filled the new menu as well.
    ASSERT_EQ(rebuilt->entries.size(), 1u);
    EXPECT_EQ(rebuilt->entries[0].label, "Owlbridge");
}

TEST_F(HostRegistrationsTest, ABuiltMenuKeepsWhatWasDecidedAtStartUpAndShowsTheToggleStatesOfNow) {
    const sim::MenuEntry* hover = optionsEntry("Hover Mode");
    ASSERT_NE(hover, nullptr);
    EXPECT_FALSE(hover->checked);
    run("OB_HOVERMODE");
    EXPECT_TRUE(optionsEntry("Hover Mode")->checked);

    // The placement option moves the options out of the Extensions menu only once menus are built anew.
    run("OB_OPTIONSMENU");
    EXPECT_TRUE(optionsEntry("Owlbridge Options as Top Level Menu Menu (restart required)")->checked);
    host().rebuildMenus();
    EXPECT_TRUE(host().showMenu("Main extensions")->entries.empty());
}

TEST_F(HostRegistrationsTest, OnlyACustomMenuAddedToTheMainMenuIsShownByTheHost) {
    registerCallback("hookcustommenu", sim::asAddress(&recordingMenuHook));
    EXPECT_TRUE(call<fn::AddCustomizableMenu>("OB_CONTEXT", static_cast<const char*>(nullptr),
                                              static_cast<const char*>(nullptr), false));
    EXPECT_EQ(host().customMenus.count("OB_CONTEXT"), 1u);
    EXPECT_EQ(host().showMenu("OB_CONTEXT"), nullptr);

    EXPECT_TRUE(call<fn::AddCustomizableMenu>("OB_TOP", "Top", static_cast<const char*>(nullptr), true));
    const sim::Menu* top = host().showMenu("OB_TOP");
    ASSERT_NE(top, nullptr);
    // Added after start-up, it is built when first shown.
    EXPECT_EQ(g_hookCalls, (std::vector<HookCall>{{"OB_TOP", top, 0}, {"OB_TOP", top, 1}}));
    EXPECT_EQ(host().showMenu("no such menu"), nullptr);
}

TEST_F(HostRegistrationsTest, AnActionIsReachedOnlyInTheSectionItsRecordNames) {
    registerCallback("hookcommand2", sim::asAddress(&recordingCommandHook));
    registerCallback("toggleaction", sim::asAddress(&alwaysOn));
    const struct {
        int section;
        const char* id;
        bool inMain;
    } cases[] = {{0, "TEST_MAIN", true}, {100, "TEST_MAIN_ALT", false}, {32060, "TEST_MIDI", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        custom_action_register_t record{c.section, c.id, "Test action", nullptr};
        const int command = call<fn::plugin_register>("custom_action", static_cast<void*>(&record));
        ASSERT_NE(command, 0);
        EXPECT_EQ(call<fn::NamedCommandLookup>((std::string("_") + c.id).c_str()), command);
        g_commandsHooked.clear();
        EXPECT_EQ(host().runAction(command), c.inMain);
        call<fn::Main_OnCommand>(command, 0);
        EXPECT_EQ(g_commandsHooked, (c.inMain ? std::vector<int>{command, command} : std::vector<int>{}));
        EXPECT_EQ(call<fn::GetToggleCommandStateEx>(0, command), c.inMain ? 1 : -1);
        EXPECT_EQ(host().toggleState(command), c.inMain ? 1 : -1);
    }
}

}  // namespace
}  // namespace owltest
