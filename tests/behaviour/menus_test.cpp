// The options menu in both of its places.
#include <iterator>
#include <string>

#include "support/host_fixture.h"

namespace owltest {
namespace {

// The options in their order: a label and the command ID it runs, or a separator (no label).
struct Row {
    const char* label;
    const char* command;
};

constexpr Row kOptionRows[] = {
    {"Hover Mode", "OB_HOVERMODE"},
    {nullptr, nullptr},
    {"Move Cursor (TAB) to TRANSIENTS Instead of Items", "OB_TAB2TRANSIENT"},
    {"Move Cursor (TAB) Includes FADES when moving Cursor to items", "OB_TAB2FADE"},
    {"Move Cursor and Select (SHIFT TAB) does NOT move cursor", "OB_SHIFTTABMOVESCURSOR"},
    {nullptr, nullptr},
    {"Link Track and Edit Selection (Razor Edits)", "OB_LINKTRACKEDIT"},
    {"Link Edit Selection (Razor Edits) to Folders", "OB_LINKRAZOR2FOLDER"},
    {"Link Item Selection to Razor Edit", "OB_LINKRAZORITEMS"},
    {"Link Edit Cursor to Start of Edit Selection (Razor Edits)", "OB_LINKCURSORTOSELECTION"},
    {"Link Time Selection to Razor or Item Selection", "OB_LINKRAZOR2TIMESEL"},
    {"Link Play Cursor and Edit Cursor", "OB_LINKPLAYEDIT"},
    {"Link Edit Cursor and Mouse Cursor", "OB_LINKEDITANDMOUSE"},
    {nullptr, nullptr},
    {"Auto Display FX Parameter Envelopes", "ZAV_AUTOSHOWLASTTOUCHED"},
    {"Hide current visible envelopes when selecting new envelope", "ZAV_HIDEOTHERENVELOPESOPTION"},
    {nullptr, nullptr},
    {"Smart Fade Adjusts Existing Fades to Default Fades", "OB_SMARTFADEADJUST"},
    {"Center Default Crossfades on Edit", "OB_SMARTFADEPRESPLICE"},
    {"Smart Adjust Item Length (Trim) with SmartFade", "OB_SMARTFADETRIM"},
    {nullptr, nullptr},
    {"Set Item Volume Nudge Amount", "OB_SETVOLNUDGE"},
    {"Use Envelope Values at Edit cursor for Punch/Glide", "ZAV_PUNCHGLIDEFROMCURSOR"},
    {nullptr, nullptr},
    {"Owlbridge Options as Top Level Menu Menu (restart required)", "OB_OPTIONSMENU"},
};

class MenusTest : public HostTest {
protected:
    // Every entry of the options menu, in order: kind, label and command. A command that is not
    // registered looks up as 0, which is what its entry then carries.
    void expectOptions(const sim::Menu& menu) {
        ASSERT_EQ(menu.entries.size(), std::size(kOptionRows));
        for (size_t i = 0; i < menu.entries.size(); ++i) {
            const sim::MenuEntry& entry = menu.entries[i];
            const Row& row = kOptionRows[i];
            SCOPED_TRACE("entry " + std::to_string(i + 1));
            EXPECT_EQ(entry.submenu, nullptr);
            if (!row.label) {
                EXPECT_EQ(entry.kind, sim::MenuEntry::Kind::separator);
                continue;
            }
            EXPECT_EQ(entry.kind, sim::MenuEntry::Kind::command);
            EXPECT_EQ(entry.label, row.label);
            EXPECT_EQ(entry.command, static_cast<unsigned>(command(row.command))) << row.command;
        }
    }
};

TEST_F(MenusTest, OptionsAreASubmenuOfTheExtensionsMenuByDefault) {
    sim::Host& h = start();
    EXPECT_TRUE(h.customMenus.empty());
    const sim::Menu* extensions = h.showMenu("Main extensions");
    ASSERT_NE(extensions, nullptr);
    ASSERT_EQ(extensions->entries.size(), 1u);
    const sim::MenuEntry& owlbridge = extensions->entries[0];
    EXPECT_EQ(owlbridge.label, "Owlbridge");
    ASSERT_EQ(owlbridge.kind, sim::MenuEntry::Kind::submenu);
    ASSERT_NE(owlbridge.submenu, nullptr);
    expectOptions(*owlbridge.submenu);
}

TEST_F(MenusTest, ChoosingAnEntryRunsItsCommand) {
    sim::Host& h = start();
    const sim::MenuEntry* entry = sim::findEntry(*h.showMenu("Main extensions"), {"Owlbridge", "Hover Mode"});
    ASSERT_NE(entry, nullptr);
    h.runAction(static_cast<int>(entry->command));
    EXPECT_EQ(h.toggleState(command("OB_HOVERMODE")), 1);
}

TEST_F(MenusTest, TopLevelPlacementTakesEffectAfterARestart) {
    start();
    run("OB_OPTIONSMENU");
    EXPECT_TRUE(host().customMenus.empty());
    restart();
    sim::Host& h = host();
    ASSERT_EQ(h.customMenus.count("ZAV"), 1u);
    EXPECT_EQ(h.customMenus.at("ZAV"), "Owlbridge");
    const sim::Menu* own = h.showMenu("ZAV");
    ASSERT_NE(own, nullptr);
    expectOptions(*own);
    ASSERT_NE(h.showMenu("Main extensions"), nullptr);
    EXPECT_TRUE(h.showMenu("Main extensions")->entries.empty());
}

}  // namespace
}  // namespace owltest
