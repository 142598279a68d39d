// The headless host's timecode: format_timestr_pos and parse_timestr_pos in the timecode format (5) at
// the project's frame rate with its start offset, GetProjectTimeOffset, and the frame rate in the
// project file.
#include <cstring>

#include "support/saved_files.h"

namespace owltest {
namespace {

using namespace ob::host::fn;

class TimecodeHostTest : public SavedFilesTest {
protected:
    std::string format(double time, int size = 64) {
        std::string buffer(static_cast<size_t>(size) + 8, 'X');
        call<format_timestr_pos>(time, buffer.data(), size, 5);
        EXPECT_EQ(buffer.substr(static_cast<size_t>(size)), std::string(8, 'X')) << "written past the buffer";
        return buffer.c_str();
    }
    double parse(const char* text) { return call<parse_timestr_pos>(text, 5); }
};

struct FormatCase {
    const char* rate;
    double offset;
    double time;
    const char* text;
};

TEST_F(TimecodeHostTest, FormatsHoursMinutesSecondsFramesAtTheProjectRateAndOffset) {
    const FormatCase cases[] = {
        {"30", 0, 0.0, "00:00:00:00"},
        {"30", 0, 3723.5, "01:02:03:15"},
        {"25", 0, 0.04 * 29, "00:00:01:04"},  // 1.16 * 25 lands a hair below frame 29: that frame
        {"25", 0, 0.999, "00:00:00:24"},      // the frame the time lies in, never rounded up
        {"24", 3600, 10.5, "01:00:10:12"},    // the start offset moves the timecode
        {"25", -5, 2.0, "-00:00:03:00"},      // before zero: the sign
        {"25", 0, 360000.0, "100:00:00:00"},  // 100 hours: three digits
        {"23.976", 0, 1001.0 / 24000 * 24, "00:00:01:00"},      // 24 frames at 24000/1001
        {"29.97nd", 0, 60.0, "00:00:59:28"},                    // NTSC without dropping runs behind the clock
        {"29.97df", 0, 1800 * 1001.0 / 30000, "00:01:00:02"},   // drop frame skips 00 and 01
        {"29.97df", 0, 17982 * 1001.0 / 30000, "00:10:00:00"},  // but not at each tenth minute
    };
    for (const FormatCase& c : cases) {
        scenario(std::string("frame-rate ") + c.rate + "\nstart-offset " + std::to_string(c.offset) + "\n");
        EXPECT_EQ(format(c.time), c.text) << c.rate << " " << c.time;
        double back = 0.0;
        back = parse(c.text);
        // Parsing gives back the start of the frame shown.
        EXPECT_NEAR(back, c.time, 1.0 / 23) << c.text;
        EXPECT_EQ(format(back), c.text) << "round trip of " << c.text;
    }
}

TEST_F(TimecodeHostTest, CutsTheTextToTheBuffer) {
    scenario("frame-rate 25\n");
    EXPECT_EQ(format(360000.0, 12), "100:00:00:0");  // three-digit hours do not fit 12 bytes
    EXPECT_EQ(format(3723.0, 12), "01:02:03:00");
    EXPECT_EQ(format(3723.0, 1), "");
    char untouched = 'X';
    call<format_timestr_pos>(1.0, &untouched, 0, 5);
    EXPECT_EQ(untouched, 'X');
}

struct ParseCase {
    const char* text;
    double seconds;
};

TEST_F(TimecodeHostTest, ParsesWhatTheHostAccepts) {
    scenario("frame-rate 25\nstart-offset 3600\n");
    const ParseCase cases[] = {
        {"01:00:10:05", 10.2},
        {"01:75:00:00", 75 * 60.0},  // minutes beyond their range
        {"01:00:00:30", 1.2},        // frames beyond the rate run into the seconds
        {"100:00:00:00", 99 * 3600.0},
        {"1:00:10:05", 10.2},    // one-digit fields
        {"10:05", 10.2 - 3600},  // fields from the right: seconds and frames
        {"01001005", 10.2},      // digits without colons, in pairs from the right
        {"-00:00:01:00", -3601.0},
        {"  01:00:00:01 ", 0.04},
        {"", 0.0},  // no timecode: the project start
        {"1:2:3:4:5", 0.0},
        {"01:0a:00:00", 0.0},
    };
    for (const ParseCase& c : cases) EXPECT_NEAR(parse(c.text), c.seconds, 1e-9) << c.text;
    EXPECT_EQ(parse(nullptr), 0.0);
    // Drop frame: a label the count leaves out is the frame it goes on with; minutes typed as seconds
    // drop their frames too.
    scenario("frame-rate 29.97df\nstart-offset 0\n");
    EXPECT_EQ(format(parse("00:01:00:00")), "00:01:00:02");
    EXPECT_EQ(format(parse("00:00:61:00")), "00:01:01:00");
    EXPECT_EQ(format(parse("00:10:00:00")), "00:10:00:00");
}

TEST_F(TimecodeHostTest, OtherTimeFormatsAreReportedAsNotModelled) {
    char buffer[32] = "X";
    call<format_timestr_pos>(1.0, buffer, sizeof buffer, 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(call<parse_timestr_pos>("1.0", 3), 0.0);
    EXPECT_EQ(takeFailures().size(), 2u);
}

TEST_F(TimecodeHostTest, TimeOffsetRoundsToAFrameWhenAsked) {
    scenario("frame-rate 25\nstart-offset 10.019\n");
    EXPECT_DOUBLE_EQ(call<GetProjectTimeOffset>(static_cast<ReaProject*>(nullptr), false), 10.019);
    EXPECT_DOUBLE_EQ(call<GetProjectTimeOffset>(static_cast<ReaProject*>(nullptr), true), 10.0);
    scenario("start-offset 10.021\n");
    EXPECT_DOUBLE_EQ(call<GetProjectTimeOffset>(static_cast<ReaProject*>(nullptr), true), 10.04);
    // The extension writes the offset through the per-project configuration variable.
    int size = 0;
    const int offset = call<projectconfig_var_getoffs>("projtimeoffs", &size);
    ASSERT_EQ(size, 8);
    *static_cast<double*>(call<projectconfig_var_addr>(static_cast<ReaProject*>(nullptr), offset)) = -2.0;
    EXPECT_EQ(format(1.0), "-00:00:01:00");
}

TEST_F(TimecodeHostTest, FrameRateAndOffsetSurviveSaveAndLoad) {
    const std::string saved = file("rate.rpp");
    const double minute = 1800 * 1001.0 / 30000;
    scenario("frame-rate 29.97df\nstart-offset 3600\n");
    const std::string shown = format(minute);
    EXPECT_EQ(shown, "01:01:00:02");  // an hour of drop frame is 107892 frames, 3600 s are 107892.1
    scenario("save " + saved + "\nnew-project\n");
    EXPECT_EQ(format(minute), "00:01:00:01");  // a new project: 30 frames, no offset
    const std::string text = contents("rate.rpp");
    EXPECT_NE(text.find("  TIMEMODE 1 5 -1 30 1 0 -1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  PROJOFFS 3600 0 0\n"), std::string::npos);
    scenario("load " + saved + "\n");
    EXPECT_EQ(format(minute), shown);
    EXPECT_EQ(column("project", "frame-rate"), Strings{"\"29.97df\""});
    EXPECT_EQ(column("project", "start-offset"), Strings{"3600.000000"});
    for (const char* name : {"23.976", "29.97nd", "59.94df", "25"}) {
        scenario(std::string("frame-rate ") + name + "\n");
        EXPECT_EQ(column("project", "frame-rate"), Strings{"\"" + std::string(name) + "\""});
    }
    EXPECT_NE(errorOfLines("frame-rate 24df\n"), "");  // drop frame exists at 29.97 and 59.94 only
    EXPECT_NE(errorOfLines("frame-rate 0\n"), "");
}

}  // namespace
}  // namespace owltest
