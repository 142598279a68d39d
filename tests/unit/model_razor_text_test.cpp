// Reading and writing the host's per-track razor edit text.
#include <gtest/gtest.h>

#include <string>

#include "model/razor_text.h"

namespace owltest {
namespace {

void expectArea(const RazorTextArea& area, double start, double end, const std::string& guid, double top,
                double bottom) {
    EXPECT_EQ(area.start, start);
    EXPECT_EQ(area.end, end);
    EXPECT_EQ(area.guid, guid);
    EXPECT_EQ(area.top, top);
    EXPECT_EQ(area.bottom, bottom);
}

TEST(RazorText, ReadsMediaAndEnvelopeAreasInOrder) {
    const auto areas = ParseRazorText(
        "1.500000 2.250000 \"\" 0.000000 1.000000,"
        "3.000000 4.000000 \"{6B1F3C2A-0000-4E7B-9C11-ABCDEF012345}\" 0.250000 0.750000");
    ASSERT_EQ(areas.size(), 2u);
    expectArea(areas[0], 1.5, 2.25, "", 0.0, 1.0);
    expectArea(areas[1], 3.0, 4.0, "{6B1F3C2A-0000-4E7B-9C11-ABCDEF012345}", 0.25, 0.75);
}

TEST(RazorText, ShortAreasTakeTheDefaultsAndKeepTheirNeighboursAligned) {
    const auto areas = ParseRazorText("1 2,3 4 \"{A}\",5 6 \"\" 0.5 0.6,7 8");
    ASSERT_EQ(areas.size(), 4u);
    expectArea(areas[0], 1.0, 2.0, "", 0.0, 1.0);
    expectArea(areas[1], 3.0, 4.0, "{A}", 0.0, 1.0);
    expectArea(areas[2], 5.0, 6.0, "", 0.5, 0.6);
    expectArea(areas[3], 7.0, 8.0, "", 0.0, 1.0);
}

TEST(RazorText, CommasWithOrWithoutBlanks) {
    for (const char* text : {"1 2 \"\" 0 1,3 4 \"\" 0 1", "1 2 \"\" 0 1 , 3 4 \"\" 0 1",
                             "  1 2 \"\" 0 1,  3 4 \"\" 0 1  ", "1 2 \"\" 0 1,,3 4 \"\" 0 1,"}) {
        const auto areas = ParseRazorText(text);
        ASSERT_EQ(areas.size(), 2u) << text;
        expectArea(areas[0], 1.0, 2.0, "", 0.0, 1.0);
        expectArea(areas[1], 3.0, 4.0, "", 0.0, 1.0);
    }
}

TEST(RazorText, LongTextIsReadWhole) {
    std::string text;
    const int count = 200;  // about 7,000 characters
    for (int i = 0; i < count; ++i) {
        text = JoinRazorText(text, FormatRazorArea(i, i + 0.5, "", 0.0, 1.0));
    }
    ASSERT_GT(text.size(), 5000u);
    const auto areas = ParseRazorText(text);
    ASSERT_EQ(areas.size(), static_cast<std::size_t>(count));
    expectArea(areas.back(), count - 1, count - 0.5, "", 0.0, 1.0);
}

TEST(RazorText, HugeGuidIsKeptWhole) {
    const std::string guid = "{" + std::string(10000, 'F') + "}";
    const auto areas = ParseRazorText("1 2 \"" + guid + "\" 0 1,3 4 \"\" 0 1");
    ASSERT_EQ(areas.size(), 2u);
    expectArea(areas[0], 1.0, 2.0, guid, 0.0, 1.0);
    expectArea(areas[1], 3.0, 4.0, "", 0.0, 1.0);
}

TEST(RazorText, GarbageAreasAreSkipped) {
    EXPECT_TRUE(ParseRazorText("").empty());
    EXPECT_TRUE(ParseRazorText(" , ,").empty());
    EXPECT_TRUE(ParseRazorText("garbage").empty());
    EXPECT_TRUE(ParseRazorText("1").empty());
    EXPECT_TRUE(ParseRazorText("1 x \"\" 0 1").empty());
    EXPECT_TRUE(ParseRazorText("1.5abc 2").empty());
    const auto areas = ParseRazorText("x y,1 2 \"\" top bottom,\"unclosed 3 4");
    ASSERT_EQ(areas.size(), 1u);
    expectArea(areas[0], 1.0, 2.0, "", 0.0, 1.0);
}

TEST(RazorText, NumbersAreFiniteDecimalsInTheHostsNotation) {
    const struct {
        const char* text;
        bool read;
        double start;
    } cases[] = {
        {"+1.5 2", true, 1.5},    {"-0.25 2", true, -0.25}, {".5 2", true, 0.5},
        {"1e2 200", true, 100.0}, {"++1 2", false, 0.0},    {"inf 2", false, 0.0},
        {"nan 2", false, 0.0},    {"1e400 2", false, 0.0},  {"0x10 20", false, 0.0},
    };
    for (const auto& c : cases) {
        const auto areas = ParseRazorText(c.text);
        if (!c.read) {
            EXPECT_TRUE(areas.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(areas.size(), 1u) << c.text;
        EXPECT_EQ(areas[0].start, c.start) << c.text;
    }
}

TEST(RazorText, FormatsAsTheHostWritesIt) {
    EXPECT_EQ(FormatRazorArea(1.5, 2.25, "", 0.0, 1.0), "1.500000 2.250000 \"\" 0.000000 1.000000");
    EXPECT_EQ(FormatRazorArea(0.1234567, 1e6, "{AB}", 0.25, 0.5),
              "0.123457 1000000.000000 \"{AB}\" 0.250000 0.500000");
    const std::string guid(6000, 'G');
    EXPECT_EQ(FormatRazorArea(1.0, 2.0, guid, 0.0, 1.0),
              "1.000000 2.000000 \"" + guid + "\" 0.000000 1.000000");
}

TEST(RazorText, FormattedAreasReadBack) {
    const std::string text = JoinRazorText(FormatRazorArea(1.0, 2.0, "{X}", 0.1, 0.9), "3 4 \"\" 0 1");
    EXPECT_EQ(text, "1.000000 2.000000 \"{X}\" 0.100000 0.900000,3 4 \"\" 0 1");
    const auto areas = ParseRazorText(text);
    ASSERT_EQ(areas.size(), 2u);
    expectArea(areas[0], 1.0, 2.0, "{X}", 0.1, 0.9);
}

TEST(RazorText, JoinAddsACommaOnlyBetweenTwoTexts) {
    EXPECT_EQ(JoinRazorText("a", "b"), "a,b");
    EXPECT_EQ(JoinRazorText("a", ""), "a");
    EXPECT_EQ(JoinRazorText("", "b"), "b");
    EXPECT_EQ(JoinRazorText("", ""), "");
}

}  // namespace
TEST(RazorText, StrayQuotesAreNotPartOfTheGuid) {
    const struct {
        const char* text;
        const char* guid;
    } cases[] = {{"1 2 \"{A}", "{A}"}, {"1 2 {A}\"B", "{A}"}, {"1 2 \"{A}\"\"", "{A}"}};
    for (const auto& c : cases) {
        const auto areas = ParseRazorText(c.text);
        ASSERT_EQ(areas.size(), 1u) << c.text;
        EXPECT_EQ(areas[0].guid, c.guid) << c.text;
        const auto again = ParseRazorText(FormatRazorArea(1.0, 2.0, areas[0].guid, 0.0, 1.0));
        ASSERT_EQ(again.size(), 1u) << c.text;
        EXPECT_EQ(again[0].guid, c.guid) << c.text;
    }
}

}  // namespace owltest
