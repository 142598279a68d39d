// owlhost's scenario language, run in-process on the headless host.
#include <fstream>
#include <sstream>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

class ScenarioTest : public ScenarioFixture {};

TEST_F(ScenarioTest, HoverModeSwitchedBeforeARestartIsOnAfterIt) {
    const std::string out = scenario(
        "action OB_HOVERMODE\n"
        "restart\n"
        "print toggle OB_HOVERMODE\n");
    EXPECT_EQ(out, "OB_HOVERMODE state=1\n");
    std::ifstream ini(m_state.path() / "reaper-extstate.ini");
    std::stringstream content;
    content << ini.rdbuf();
    EXPECT_EQ(content.str(), "[ZAV]\nOB_HOVERMODE=on\n");
}

TEST_F(ScenarioTest, PrintsUndoCommandsAndMessages) {
    const std::string out = scenario(
        "action ZAV_TEST 12\n"
        "print undo\n"
        "print console\n"
        "print extstate\n");
    EXPECT_EQ(out,
              "text=\"zzzTestFunction Action\" flags=-1\n"
              "text=\"Running Test Function\"\n"
              "text=\"\"\n");
}

TEST_F(ScenarioTest, MenuEntryChosenByItsLabels) {
    const std::string out = scenario(
        "choose \"Main extensions\" Owlbridge \"Center Default Crossfades on Edit\"\n"
        "print toggle OB_SMARTFADEPRESPLICE\n"
        "print extstate ZAV\n");
    EXPECT_EQ(out,
              "OB_SMARTFADEPRESPLICE state=1\n"
              "section=\"ZAV\" key=\"OB_SMARTFADEPRESPLICE\" value=\"on\" persist=1\n");
}

TEST_F(ScenarioTest, FailingLineIsReportedWithFileAndLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"# comment\n\naction NO_SUCH\n", "test.scenario:3: no action with the ID NO_SUCH"},
        {"tick x\n", "test.scenario:1: not a whole number: x"},
        {"frobnicate\n", "test.scenario:1: unknown command: frobnicate"},
        {"choose \"Main extensions\" Owlbridge\n", "test.scenario:1: the entry is not a command"},
        {"print toggle \"unclosed\n", "test.scenario:1: unclosed quote"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.message) << c.text;
}

}  // namespace
}  // namespace owltest

namespace owltest {
namespace {

class ActionListTest : public HostTest {};

TEST_F(ActionListTest, ListsTheRegisteredRowsWithTaggedNamesKindsAndStates) {
    // ID, name as registered (the host shows it with the tag), kind, state; numbers count from the first.
    const struct {
        const char* id;
        const char* name;
        const char* kind;
        int state;
    } rows[] = {
        {"ZAV_TEST", "OB: zzTestFunction", "command", -1},
        {"OB_ADDFX", "FX: Add Selected FX to Take or Track (before ReaSurroundPan if it exists) assign as global hotkey", "command", -1},
        {"OB_INCREASEPEAKS", "Peaks: Increase Project Peak Gain more", "command", -1},
        {"OB_DECREASEPEAKS", "Peaks: Decrease Project Peak Gain more", "command", -1},
        {"OB_PEAKGAINMOUSE", "Peaks: Adjust Project Peak Gain (MIDI CC relative/mousewheel", "command", -1},
        {"OB_NUDGELEFT", "Nudge: Nudge Time, Razor, Items, or Cursor Left by Grid amount", "command", -1},
        {"OB_NUDGERIGHT", "Nudge: Nudge Time, Razor, Items, or Cursor Right by Grid amount", "command", -1},
        {"OB_QNUDGELEFT", "Nudge: Nudge Time, Razor, Items, or Cursor Left by 1/4 Grid amount", "command", -1},
        {"OB_QNUDGERIGHT", "Nudge: Nudge Time, Razor, Items, or Cursor Right by 1/4 Grid amount", "command", -1},
        {"OB_NUDGEMOUSE", "Nudge: Nudge Time, Razor, Items, or Cursor (MIDI CC relative/mousewheel)", "command", -1},
        {"OB_NUDGEFADEINplus", "Nudge: Increase Item Fade In by Grid Amount", "command", -1},
        {"OB_NUDGEFADEOUTplus", "Nudge: Increase Item Fade Out by Grid Amount", "command", -1},
        {"OB_NUDGEBOTHFADESplus", "Nudge: Increase Both Item Fades by Grid Amount", "command", -1},
        {"OB_NUDGEFADEINminus", "Nudge: Decrease Item Fade In by Grid Amount", "command", -1},
        {"OB_NUDGEFADEOUTminus", "Nudge: Decrease Item Fade Out by Grid Amount", "command", -1},
        {"OB_NUDGEBOTHFADESminus", "Nudge: Decrease Both Item Fades by Grid Amount", "command", -1},
        {"OB_NUDGEFADEINMOUSE", "Nudge: Nudge Item Fade In by Grid Amount (MIDI CC relative/mousewheel)", "command", -1},
        {"OB_NUDGEFADEOUTMOUSE", "Nudge: Nudge Item Fade Out by Grid Amount (MIDI CC relative/mousewheel)", "command", -1},
        {"OB_NUDGEFADEBOTHMOUSE", "Nudge: Nudge Both Item Fades by Grid Amount (MIDI CC relative/mousewheel)", "command", -1},
        {"OB_LINKPLAYEDIT", "Options: Link Play and Edit Cursor", "timer", 0},
        {"OB_EDITINSERTION", "Options: Edit Insertion Follows Playback", "timer", 1},
        {"OB_MOVEMODE", "Options: Toggle Move Mode", "toggle", 0},
        {"OB_LINKEDITANDMOUSE", "Options: Link Edit and Mouse Cursor", "timer", 0},
        {"OB_SETVOLNUDGE", "Options: Set Volume Nudge Amount in dB", "command", -1},
        {"OB_LINKTRACKEDIT", "Options: Link Track and Edit Selection", "timer", 1},
        {"OB_LINKCURSORTOSELECTION", "Options: Link Edit Cursor to Start of Time, Razor, or Item Selection", "timer", 0},
        {"OB_LINKRAZOR2TIMESEL", "Options: Link Time Selection to Razor or Item Selection", "timer", 0},
        {"OB_HOVERMODE", "Options: Toggle Hover Mode", "toggle", 0},
        {"OB_OPTIONSMENU", "Options: Toggle Owlbridge Options in Extensions menu or Separate Menu", "toggle", 0},
        {"OB_TAB2FADE", "Options: Toggle Tab to Fade (on items)", "toggle", 0},
        {"OB_TAB2TRANSIENT", "Options: Toggle Tab to Transient", "toggle", 0},
        {"OB_SHIFTTABMOVESCURSOR", "Options: Toggle Shift Tab Moves Cursor", "toggle", 0},
        {"ZAV_HIDEENVELOPES", "Envelope: Hide All Envelopes", "command", -1},
        {"ZAV_HIDETRACKENVELOPES", "Envelope: Hide All Track Envelopes", "command", -1},
        {"ZAV_HIDETAKEENVELOPES", "Envelope: Hide All Take Envelopes", "command", -1},
        {"ZAV_AUTOSHOWLASTTOUCHED", "Envelope: Auto Display Last Touched FX Envelope", "timer", 1},
        {"ZAV_VOLENVTOGGLE", "Envelope: Toggle Volume Envelopes", "command", -1},
        {"ZAV_VOLENVTOGGLE2", "Envelope: Toggle Volume Envelopes (Pre-FX)", "command", -1},
        {"ZAV_PANENVTOGGLE", "Envelope: Toggle Pan Envelopes", "command", -1},
        {"ZAV_PANENVTOGGLE2", "Envelope: Toggle Pan Envelopes (Pre-FX)", "command", -1},
        {"ZAV_PITCHENVTOGGLE", "Envelope: Toggle Pitch Envelopes (TakeFX Only)", "command", -1},
        {"ZAV_MUTEENVTOGGLE", "Envelope: Toggle Mute Envelopes", "command", -1},
        {"ZAV_TOGGLELASTTOUCHEDFX", "Envelope: Toggle Last Touched FX Envelope", "command", -1},
        {"ZAV_TCPENVELOPEREVEAL", "Envelope: Make Envelope Visible for TCP Item under Mouse Cursor", "command", -1},
        {"ZAV_HIDEOTHERENVELOPESOPTION", "Option: Hide current visible envelopes when selecting new envelope ", "toggle", 1},
        {"ZAV_PunchVisibleEnv", "Envelope: Punch Visible Envelopes for Razor Edit or Selected Items", "command", -1},
        {"ZAV_PunchAllEnv", "Envelope: Punch All Envelopes for Razor Edit or Selected Items", "command", -1},
        {"ZAV_PunchRazorEnv", "Envelope: Punch Only Envelopes selected via Razor Edit", "command", -1},
        {"ZAV_GlideVisibleEnv", "Envelope: Glide Visible Envelopes for Razor Edit or Selected Items", "command", -1},
        {"ZAV_GlideAllEnv", "Envelope: Glide All Envelopes for Razor Edit or Selected Items", "command", -1},
        {"ZAV_GlideRazorEnv", "Envelope: Glide Only Envelopes selected via Razor Edit", "command", -1},
        {"ZAV_PUNCHGLIDEFROMCURSOR", "Envelope: Option Use Value at Edit Cursor for Punch/Glide", "toggle", 0},
        {"OB_LINKRAZOR2FOLDER", "Options: Link Razor Edits to Folders (Item Grouping Enable Affects Behavior)", "timer", 1},
        {"OB_AUTOSPLITRAZOR", "Razor Edit: Auto Split Items at Razor Edits", "timer", 0},
        {"OB_LINKRAZORITEMS", "Options: Link Item Selection with Razor Edit", "timer", 1},
        {"OB_EXPORTRAZOR", "Razor Edit: Export Razor Edit or Selected Items to New Project", "command", -1},
        {"OB_ADDSTRETCH2RAZOR", "Razor Edit: Add Stretch Markers at Razor Edit Edges", "command", -1},
        {"OB_RAZORUPONETRACK", "Razor Edit: Move Razor Edits Up One Track", "command", -1},
        {"OB_RAZORDOWNONETRACK", "Razor Edit: Move Razor Edits Down One Track", "command", -1},
        {"OB_EXPANDRAZORUP", "Razor Edit: Expand Razor Selection Up One Track", "command", -1},
        {"OB_EXPANDRAZORDOWN", "Razor Edit: Expand Razor Selection Down One Track", "command", -1},
        {"OB_REVERSE01", "Item: Reverse Fades with Item", "command", -1},
        {"OB_REVERSE", "Item: Positional Reverse Time, Razor, or Edit Selection", "command", -1},
        {"OB_MUTE", "Item: Toggle Mute Item or Track (All Mutes Match)", "command", -1},
        {"OB_ITEMLOCK", "Item: Toggle Item Lock (All Items Match)", "command", -1},
        {"OB_ITEMLOOP", "Item: Toggle Item Loop (All Items Match)", "command", -1},
        {"OB_NUDGEVOLUP", "Item: Nudge Item Volume Up", "command", -1},
        {"OB_NUDGEVOLDOWN", "Item: Nudge Item Volume Down", "command", -1},
        {"OB_NUDGEVOLMOUSE", "Item: Nudge Item Volume (MIDI CC relative/mousewheel)", "command", -1},
        {"OB_STEREO_SWAP", "Item: Swap Stereo L/R Channels", "command", -1},
        {"OB_CYCLECHANNELS", "Item: Cycle Through All Channels of Source as Mono Takes", "command", -1},
        {"OB_CYCLECHANNELS2", "Item: Cycle Through All Channels of Source as Stereo Takes", "command", -1},
        {"OB_FADEIN", "Item: Fade In to Edit Cursor or Mouse Position (Hover Mode)", "command", -1},
        {"OB_FADEOUT", "Item: Fade Out to Edit Cursor or Mouse Position (Hover Mode)", "command", -1},
        {"OB_TRIMLEFT", "Item: Trim Item Left Edge to Edit Cursor or Mouse Position (Hover Mode)", "command", -1},
        {"OB_TRIMRIGHT", "Item: Trim Item Right Edge to Edit Cursor or Mouse Position (Hover Mode)", "command", -1},
        {"OB_ADDSYNCPOINT", "Item: Add Sync Point to Edit Cursor or Mouse Position (Hover Mode)", "command", -1},
        {"OB_SPLIT", "Item: Split Items at Edit Cursor or Mouse Position (Hover Mode)", "command", -1},
        {"OB_ADDSTRETCHMARKER", "Item: Add Stretch Marker at Edit Cursor or Mouse Position (Hover Mode)", "command", -1},
        {"OB_PASTE", "Item: Paste Items/Tracks at Edit Cursor, Razor Edit, or Mouse Position (Hover Mode)", "command", -1},
        {"OB_ITEMRESET", "Item: Reset Selected Items (remove all warp, stretch, pitch, fades)", "command", -1},
        {"OB_HEALALLITEMS", "Item: Heal splits in all project items", "command", -1},
        {"OB_REMOVEEMPTY", "Item: Remove Any Empty Space Between Items (Move Items Together)", "command", -1},
        {"OB_SMARTFADE", "Item: Smart Fade Selected Items or Time/Razor Selection", "command", -1},
        {"OB_SMARTFADEADJUST", "Item: Smart Fade Option - Adjust Existing Fades to Default", "toggle", 0},
        {"OB_SMARTFADEPRESPLICE", "Item: Smart Fade Option - Center Default Crossfades on Edit", "toggle", 0},
        {"OB_SMARTFADETRIM", "Item: Smart Fade Option - Trim Items to Time/Razor Selection", "toggle", 0},
    };
    std::vector<std::string> expected;
    int number = sim::Registrations::kFirstCommand;
    for (const auto& row : rows) {
        expected.push_back(std::to_string(number++) + "\t" + row.id + "\t" + row.name + " :OB:\t" + row.kind + "\t" +
                           std::to_string(row.state));
    }
    EXPECT_EQ(owl::actionLines(options()), expected);
    // Listing switches toggles only in a scratch host: the store of this one is untouched.
    EXPECT_FALSE(std::filesystem::exists(m_state.path() / "reaper-extstate.ini"));
}

}  // namespace
}  // namespace owltest

namespace owltest {
namespace {

class JsonPrintTest : public ScenarioFixture {};

TEST_F(JsonPrintTest, PrintWritesTheSameThingsAsJsonObjects) {
    session().json = true;
    EXPECT_EQ(scenario("action OB_HOVERMODE\nprint toggle OB_HOVERMODE\n"), "{\"id\":\"OB_HOVERMODE\",\"state\":1}\n");
    const std::string track = scenario("track \"Dialogue \\\"A\\\"\"\nprint tracks\n");
    EXPECT_EQ(track.rfind("{\"id\":\"1\",\"name\":\"Dialogue \\\"A\\\"\",\"selected\":0,", 0), 0u) << track;
    // JSON has no infinities: a silent item's volume is given as the text form's word.
    const std::string item = scenario("item 1 0 1.5\nset item 1:1 D_VOL 0\nprint items\n");
    EXPECT_NE(item.find("\"length\":1.500000,"), std::string::npos) << item;
    EXPECT_NE(item.find("\"volume\":\"-inf\""), std::string::npos) << item;
}

}  // namespace
}  // namespace owltest
