// The visibility flags on the "VIS " line of envelope state chunk text.
#include <gtest/gtest.h>

#include <string>

#include "model/vis_flags.h"

namespace owltest {
namespace {

std::string envelopeChunk(const char* vis) {
    return std::string("<VOLENV2\nEGUID {1}\nACT 1 -1\nVIS ") + vis +
           "\nLANEHEIGHT 0 0\nARM 0\nPT 0 1 0\n>\n";
}

TEST(VisFlags, ReadsVisibilityAndMediaLane) {
    const VisFlags shown = ReadVisFlags(envelopeChunk("1 0 1"));
    EXPECT_TRUE(shown.found);
    EXPECT_TRUE(shown.visible);
    EXPECT_TRUE(shown.inMediaLane);
    const VisFlags hidden = ReadVisFlags(envelopeChunk("0 1 1"));
    EXPECT_TRUE(hidden.found);
    EXPECT_FALSE(hidden.visible);
    EXPECT_FALSE(hidden.inMediaLane);
}

TEST(VisFlags, AChunkWithoutAVisLineIsHiddenAndNotInTheMediaLane) {
    for (const std::string chunk :
         {"<VOLENV2\nACT 1 -1\n>\n", "", "VIS ", "<X\n  NAME \"ELVIS 1 0 1\"\n>\n"}) {
        const VisFlags flags = ReadVisFlags(chunk);
        EXPECT_FALSE(flags.found) << chunk;
        EXPECT_FALSE(flags.visible);
        EXPECT_FALSE(flags.inMediaLane);
    }
    std::string chunk = "<VOLENV2\nACT 1 -1\n>\n";
    EXPECT_FALSE(SetVisFlag(chunk, true));
    EXPECT_EQ(chunk, "<VOLENV2\nACT 1 -1\n>\n");
}

TEST(VisFlags, OnlyLinesThatBeginWithVisCount) {
    const std::string chunk = "<ITEM\n  NAME \"TV VIS 1\"\n  <VOLENV\n    VIS 0 0 1\n  >\n>\n";
    const VisFlags flags = ReadVisFlags(chunk);
    EXPECT_TRUE(flags.found);
    EXPECT_FALSE(flags.visible);
    EXPECT_TRUE(flags.inMediaLane);
    EXPECT_EQ(chunk[FindVisFlag(chunk)], '0');
}

TEST(VisFlags, SettingChangesExactlyOneCharacter) {
    const std::string before = envelopeChunk("0 1 1") + "<PARMENV\nVIS 0 1 1\n>\n";
    std::string after = before;
    ASSERT_TRUE(SetVisFlag(after, true));
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(ReadVisFlags(after).visible);
    ASSERT_TRUE(SetVisFlag(after, false));
    EXPECT_EQ(after, before);
}

TEST(VisFlags, HidingClearsEveryVisLine) {
    std::string chunk =
        "<ITEM\nNAME \"ELVIS 1\"\n<TAKE\n<VOLENV\nVIS 1 1 1\n>\n>\n<PANENV\n  VIS 1 0 1\n>\n>\n";
    EXPECT_EQ(HideAllVisFlags(chunk), 2);
    EXPECT_EQ(chunk,
              "<ITEM\nNAME \"ELVIS 1\"\n<TAKE\n<VOLENV\nVIS 0 1 1\n>\n>\n<PANENV\n  VIS 0 0 1\n>\n>\n");
    std::string none = "<ITEM\n>\n";
    EXPECT_EQ(HideAllVisFlags(none), 0);
    EXPECT_EQ(none, "<ITEM\n>\n");
}

TEST(VisFlags, AVisLineWithoutAFlagKeepsItsLineBreak) {
    for (const std::string ending : {"\n", "\r\n"}) {
        const std::string chunk =
            "<VOLENV2\nVIS " + ending + "PT 0 1 0" + ending + "VIS 1 1 1" + ending + ">\n";
        std::string hidden = chunk;
        EXPECT_EQ(HideAllVisFlags(hidden), 1);
        std::string expected = chunk;
        expected[chunk.rfind("VIS 1") + 4] = '0';
        EXPECT_EQ(hidden, expected);
        std::string shown = chunk;
        EXPECT_TRUE(SetVisFlag(shown, false));
        EXPECT_EQ(shown, expected);
    }
}

}  // namespace
}  // namespace owltest
