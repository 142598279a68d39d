// The timecode entry model: typed digits over the cursor's text, field entry, mode changes and
// clearing, and texts the host writes that do not fit two digits per field.
#include "timecode/timecode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void type(Timecode& tc, const std::string& digits) {
    for (char c : digits) tc.push_back(c);
}

std::vector<std::string> fields(const Timecode& tc) {
    return {tc.GetHour(), tc.GetMin(), tc.GetSec(), tc.GetFrame()};
}

TEST(Timecode, StartsAtTheCursorWithNothingTyped) {
    Timecode tc("01:02:03:04");
    tc.Update();
    EXPECT_EQ(tc.text(), "01:02:03:04");
    EXPECT_EQ(tc.mode(), Timecode::kWhole);
    EXPECT_TRUE(tc.editable());
    EXPECT_EQ(fields(tc), (std::vector<std::string>{"01", "02", "03", "04"}));
}

struct Entry {
    const char* name;
    std::vector<int> modes;  // a SetMode before each group of digits
    std::vector<std::string> digits;
    const char* shown;
};

class TimecodeEntry : public testing::TestWithParam<Entry> {};

TEST_P(TimecodeEntry, ShowsTheTypedDigitsOverTheCursor) {
    const Entry& entry = GetParam();
    Timecode tc("11:22:33:44");
    for (std::size_t i = 0; i < entry.digits.size(); ++i) {
        tc.SetMode(entry.modes[i]);
        type(tc, entry.digits[i]);
    }
    tc.Update();
    EXPECT_EQ(tc.text(), entry.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimecodeEntry,
    testing::Values(Entry{"one_digit_enters_at_the_frames", {0}, {"7"}, "11:22:33:47"},
                    Entry{"digits_move_left", {0}, {"1234"}, "11:22:12:34"},
                    Entry{"eight_digits_fill_every_field", {0}, {"10203040"}, "10:20:30:40"},
                    Entry{"a_ninth_digit_drops_the_first", {0}, {"912345678"}, "12:34:56:78"},
                    Entry{"minutes_field", {2}, {"45"}, "11:45:33:44"},
                    Entry{"one_digit_in_a_field_keeps_the_other", {2}, {"5"}, "11:25:33:44"},
                    Entry{"field_takes_the_last_two_digits", {1}, {"987"}, "87:22:33:44"},
                    Entry{"frames_reuse_a_digit_of_whole_entry", {0, 4}, {"3", "7"}, "11:22:33:37"},
                    Entry{"no_range_limit", {3}, {"99"}, "11:22:99:44"},
                    Entry{"an_out_of_range_mode_is_ignored", {9}, {"5"}, "11:22:33:45"}),
    [](const testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

TEST(Timecode, IgnoresWhatIsNotADigit) {
    Timecode tc("01:02:03:04");
    type(tc, "a:-");
    tc.push_back('\0');
    EXPECT_EQ(tc.text(), "01:02:03:04");
    tc.push_back('5');
    EXPECT_EQ(tc.text(), "01:02:03:05");
}

TEST(Timecode, ModeChangesWrapAndClearOnlyOnTheWayIntoWholeEntry) {
    Timecode tc("01:02:03:04");
    type(tc, "12");
    tc.PrevMode();  // whole entry to frames: the digits stay
    EXPECT_EQ(tc.mode(), Timecode::kFrames);
    tc.push_back('9');  // frames entries held "1", "2": now "2", "9"
    EXPECT_EQ(tc.text(), "01:02:03:29");

    tc.NextMode();  // frames to whole entry: the digits go
    EXPECT_EQ(tc.mode(), Timecode::kWhole);
    tc.push_back('5');
    EXPECT_EQ(tc.text(), "01:02:03:25");

    tc.NextMode();
    tc.NextMode();
    tc.PrevMode();  // minutes to hours keeps the digits
    EXPECT_EQ(tc.mode(), Timecode::kHours);
    tc.PrevMode();  // hours to whole entry clears them
    EXPECT_EQ(tc.mode(), Timecode::kWhole);
    tc.push_back('6');
    EXPECT_EQ(tc.text(), "01:02:03:26");
}

TEST(Timecode, NextModeStepsThroughEveryField) {
    Timecode tc("00:00:00:00");
    std::vector<int> modes;
    for (int i = 0; i < 5; ++i) {
        tc.NextMode();
        modes.push_back(tc.mode());
    }
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4, 0}));
}

TEST(Timecode, ResetClearsTheEditedField) {
    Timecode tc("01:02:03:04");
    tc.SetMode(Timecode::kMinutes);
    tc.reset("05:06:07:08");  // a field reset does not read the cursor
    EXPECT_EQ(tc.text(), "01:00:03:04");
    tc.push_back('7');  // a fresh entry: the other digit is zero
    EXPECT_EQ(tc.text(), "01:07:03:04");
}

TEST(Timecode, ResetInWholeEntryKeepsOnlyTheCursorsHours) {
    Timecode tc("01:02:03:04");
    type(tc, "999");
    tc.reset("01:02:03:04");
    EXPECT_EQ(tc.text(), "01:00:00:00");
    tc.push_back('3');
    EXPECT_EQ(tc.text(), "01:00:00:03");
}

TEST(Timecode, GetCurPosDropsTheTypedDigits) {
    Timecode tc("01:02:03:04");
    type(tc, "55");
    tc.GetCurPos("02:00:00:00");
    tc.Update();
    EXPECT_EQ(tc.text(), "02:00:00:00");
}

TEST(Timecode, ClickingAFieldKeepsTheTypedDigits) {
    Timecode tc("01:02:03:04");
    type(tc, "12");
    tc.SetMode(Timecode::kSeconds);
    tc.Update();
    EXPECT_EQ(tc.text(), "01:02:03:12");
    tc.push_back('6');  // the seconds' first entry was never typed: the cursor's digit stays
    EXPECT_EQ(tc.text(), "01:02:06:12");
}

// Texts the host writes that are not two digits per field: shown whole, and nothing edits them.
class ReadOnlyTimecode : public testing::TestWithParam<std::pair<const char*, std::vector<std::string>>> {};

TEST_P(ReadOnlyTimecode, ShowsTheTextWholeAndIgnoresEditing) {
    const auto& [text, expected] = GetParam();
    Timecode tc(text);
    EXPECT_FALSE(tc.editable());
    EXPECT_EQ(fields(tc), expected);
    type(tc, "1234");
    tc.NextMode();
    tc.SetMode(Timecode::kMinutes);
    tc.reset("00:00:00:00");
    tc.Update();
    EXPECT_EQ(tc.text(), text);
    EXPECT_EQ(tc.mode(), Timecode::kWhole);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyTimecode,
    testing::Values(std::make_pair("-00:59:58:10", std::vector<std::string>{"-00", "59", "58", "10"}),
                    std::make_pair("100:00:00:00", std::vector<std::string>{"100", "00", "00", "00"}),
                    std::make_pair("-123:04:05:06", std::vector<std::string>{"-123", "04", "05", "06"}),
                    std::make_pair("", std::vector<std::string>{"", "", "", ""}),
                    std::make_pair("12:34", std::vector<std::string>{"12:34", "", "", ""})));

TEST(Timecode, BecomesEditableAgainWhenTheCursorTextFits) {
    Timecode tc("-00:00:01:00");
    tc.GetCurPos("00:00:01:00");
    EXPECT_TRUE(tc.editable());
    tc.push_back('5');
    EXPECT_EQ(tc.text(), "00:00:01:05");
}

TEST(Timecode, DropFrameSeparatorsAreKept) {
    Timecode tc("01:02:03;04");
    EXPECT_TRUE(tc.editable());
    type(tc, "12");
    EXPECT_EQ(tc.text(), "01:02:03;12");
    EXPECT_EQ(tc.GetFrame(), "12");
}

}  // namespace
