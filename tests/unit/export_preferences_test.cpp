// The export options: their stored texts, read back with the store's odd values, and the rules
// that tie the subproject options together.
#include <gtest/gtest.h>

#include <string>

#include "export/preferences.h"

namespace {

TEST(ExportPreferences, DefaultsAreStoredInTheirKeysOrder) {
    const StoredPreferences stored = ToStored(Preferences());
    EXPECT_EQ(stored.copy, "1,1,1,1,0");
    EXPECT_EQ(stored.subproject, "0,1,1,0,0");
    EXPECT_EQ(stored.pix, "PIX");
    EXPECT_EQ(stored.channels, "2");
}

TEST(ExportPreferences, EachOptionHasItsOwnPlaceInTheStoredText) {
    Preferences p;
    p.copyMasterTrack = false;
    p.preserveRelativePosition = true;
    p.endWithNewProjectSelected = true;
    p.renderAsSubproject = false;
    p.replaceSelection = true;
    p.masterChannels = 6;
    const StoredPreferences stored = ToStored(p);
    EXPECT_EQ(stored.copy, "1,0,1,1,1");
    EXPECT_EQ(stored.subproject, "1,1,0,0,1");
    EXPECT_EQ(stored.channels, "6");

    Preferences back;
    FromStored(stored, back);
    EXPECT_EQ(ToStored(back).copy, stored.copy);
    EXPECT_EQ(ToStored(back).subproject, stored.subproject);
    EXPECT_EQ(back.masterChannels, 6);
}

TEST(ExportPreferences, ShortOrOddStoredFlagsReadAsOff) {
    const struct {
        const char* copy;
        const char* expected;
    } cases[] = {
        {"1,0", "1,0,0,0,0"}, {"0,0,0,0,1", "0,0,0,0,1"}, {"7,-1,0,2,0", "1,1,0,1,0"},
        {"x", "0,0,0,0,0"},   {"", "1,1,1,1,0"},  // empty: unchanged
    };
    for (const auto& c : cases) {
        Preferences p;
        FromStored(StoredPreferences{c.copy, "", "", ""}, p);
        EXPECT_EQ(ToStored(p).copy, c.expected) << c.copy;
        EXPECT_EQ(ToStored(p).subproject, "0,1,1,0,0") << c.copy;
    }
}

TEST(ExportPreferences, TheStoredChannelCountIsKeptWithinTwoToSixtyFour) {
    const struct {
        const char* stored;
        int expected;
    } cases[] = {
        {"1", 2}, {"2", 2}, {"64", 64}, {"100", 64}, {"-5", 2}, {"abc", 2}, {"99999999999999999999", 64},
        {"", 2}};
    for (const auto& c : cases) {
        Preferences p;
        FromStored(StoredPreferences{"", "", "", c.stored}, p);
        EXPECT_EQ(p.masterChannels, c.expected) << c.stored;
    }
    Preferences p;
    p.masterChannels = 8;
    FromStored(StoredPreferences{"", "", "", ""}, p);
    EXPECT_EQ(p.masterChannels, 8);
}

TEST(ExportPreferences, TheVideoTrackNameIsCutToItsBuffer) {
    Preferences p;
    FromStored(StoredPreferences{"", "", std::string(150, 'v'), ""}, p);
    EXPECT_EQ(std::string(p.videoTrackName), std::string(99, 'v'));
    FromStored(StoredPreferences{"", "", "Picture", ""}, p);
    EXPECT_STREQ(p.videoTrackName, "Picture");
    FromStored(StoredPreferences{"", "", "", ""}, p);
    EXPECT_STREQ(p.videoTrackName, "Picture");
}

TEST(ExportPreferences, ImportNeedsARenderAndReplacingNeedsTheImport) {
    const struct {
        bool render, import, replace;
        bool importAfter, replaceAfter;
    } cases[] = {
        {false, true, true, false, false},
        {true, false, true, false, false},
        {true, true, true, true, true},
        {true, true, false, true, false},
    };
    for (const auto& c : cases) {
        Preferences p;
        p.renderAsSubproject = c.render;
        p.importSubproject = c.import;
        p.replaceSelection = c.replace;
        UpdateCheckboxDependencies(p);
        EXPECT_EQ(p.renderAsSubproject, c.render);
        EXPECT_EQ(p.importSubproject, c.importAfter);
        EXPECT_EQ(p.replaceSelection, c.replaceAfter);
    }
}

}  // namespace
