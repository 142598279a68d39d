// What owlhost makes of input it cannot take as it is: numbers of any size, texts that are not UTF-8,
// huge or binary words quoted in messages, values a project cannot hold.
#include <cstdlib>
#include <fstream>

#include "projectfile_support.h"
#include "scenario/record.h"
#include "scenario/shown.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

const std::string kHuge(10'000'000, '7');

TEST(ShownInput, CutsLongWordsAndEscapesWhatATerminalWouldActOn) {
    const std::string forty(40, 'a');
    const struct {
        std::string word;
        std::string shown;
    } cases[] = {
        {"frob", "frob"},
        {"", "\"\""},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x01\x1b[2J\x7f", "\\x01\\x1B[2J\\x7F"},
        {"caf\xe9", "caf\\xE9"},     // Latin-1, not UTF-8
        {"\xe2\x82", "\\xE2\\x82"},  // a cut sequence
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},
        {forty, forty},
        {forty + "b", forty + "... (41 bytes)"},
        {std::string(39, 'a') + "\xc3\xa9",
         std::string(39, 'a') + "... (41 bytes)"},  // never half a character
        {kHuge, std::string(40, '7') + "... (10000000 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(owl::shown(c.word), c.shown) << c.word.substr(0, 50);
}

TEST(JsonText, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"caf\xe9", "\"caf\\ufffd\""},
        {"\xc0\xaf", "\"\\ufffd\\ufffd\""},                        // an overlong "/"
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},             // a surrogate
        {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // beyond U+10FFFF
        {"a\xe2\x82", "\"a\\ufffd\\ufffd\""},                      // cut at the end
        {"\x80z", "\"\\ufffdz\""},                                 // a stray continuation byte
        {"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
        {"\x01\"\\", "\"\\u0001\\\"\\\\\""},
    };
    for (const auto& c : cases) EXPECT_EQ(owl::Record::jsonText(c.text), c.json) << c.text;
}

class OwlhostInput : public ScenarioFixture {};

TEST_F(OwlhostInput, ProjectNamesThatAreNotUtf8PrintAsValidJsonAndSaveAsTheyWere) {
    std::string text = kFixtureProject;
    text.replace(text.find("NAME Drums"), 10, "NAME \"Caf\xe9 \xe2\x82\xac\"");
    TemporaryDir files;
    const std::string input = (files.path() / "latin1.rpp").string();
    const std::string output = (files.path() / "out.rpp").string();
    std::ofstream(input, std::ios::binary) << text;
    session().json = true;
    const std::string out = scenario("load \"" + input + "\"\nprint tracks\nsave \"" + output + "\"\n");
    EXPECT_NE(out.find("{\"id\":\"1\",\"name\":\"Caf\\ufffd \xe2\x82\xac\","), std::string::npos) << out;
    EXPECT_EQ(fileText(output), text);
    session().json = false;
    EXPECT_EQ(column("tracks", "name")[0], "\"Caf\xe9 \xe2\x82\xac\"");
}

TEST_F(OwlhostInput, PrintShowsEveryFiniteNumberInFullWithSixDecimals) {
    scenario("track\nitem 1 0 1\nset item 1:1 D_POSITION -1.7976931348623157e308\n");
    const std::string position = column("items", "position")[0];
    EXPECT_EQ(position.size(), 1 + 309 + 7u) << position;
    EXPECT_EQ(position.substr(position.size() - 7), ".000000");
    EXPECT_EQ(std::strtod(position.c_str(), nullptr), -1.7976931348623157e308);
    session().json = true;
    EXPECT_NE(scenario("print items\n").find("\"position\":" + position + ","), std::string::npos);
}

TEST_F(OwlhostInput, RefusesValuesAProjectCannotHold) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"track\nitem 1 0 1 vol=7000\n",
         "test.scenario:2: a volume of 7000 dB is beyond what a project can hold"},
        {"track\nitem 1 -1e308 1e308\n",
         "test.scenario:2: an item's length is beyond what a project can hold"},
        {"track\nitem 1 0 1e308 playrate=4\n",
         "test.scenario:2: the source's length is beyond what a project can hold"},
        {"track\nitem 1 0 1\nset item 1:1 D_LENGTH 1e308\nset item 1:1 D_POSITION 1e308\n",
         "test.scenario:4: the end of item 1:1 is beyond what a project can hold"},
        {"track\nautomation-item 1 Volume 1e308 1e308\n",
         "test.scenario:2: an automation item's end is beyond what a project can hold"},
        {"tick 1000001\n", "test.scenario:1: a tick count is 0 to 1000000, not 1000001"},
        {"tick -1\n", "test.scenario:1: a tick count is 0 to 1000000, not -1"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.message) << c.text;
    EXPECT_EQ(errorOf("tick 1000000\n"), "");
    // The largest values that fit are taken, and a refused change leaves the item as it was.
    scenario("track\nitem 1 0 1 vol=6000\nitem 1 -1e308 0\nset item 1:2 D_LENGTH 1e308\n");
    EXPECT_THROW(scenario("set item 1:2 D_POSITION 1e308\n"), owl::ScenarioError);
    EXPECT_EQ(column("items", "volume"), (Strings{"0.000000", "6000.000000"}));
    EXPECT_EQ(column("items", "position")[1], "0.000000");
}

TEST_F(OwlhostInput, MessagesQuoteInputCutAndEscaped) {
    const std::string cut = std::string(40, '7') + "... (10000000 bytes)";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"\x1b[2Jfrob\n", "test.scenario:1: unknown command: \\x1B[2Jfrob"},
        {"cursor " + kHuge + "\n", "test.scenario:1: not a number: " + cut},
        {"tick " + kHuge + "\n", "test.scenario:1: not a whole number: " + cut},
        {"action " + kHuge + "\n", "test.scenario:1: no action with the ID " + cut},
        {"print " + kHuge + "\n", "test.scenario:1: cannot print " + cut},
        {"track\nset track 1 " + kHuge + " 1\n", "test.scenario:2: cannot set " + cut + " to 1"},
        {"track\nitem 1 0 1 " + kHuge + "=1\n", "test.scenario:2: unknown key: " + cut},
        {"track\nenvelope 1 \"\xff\"\n", "test.scenario:2: a track has no envelope \\xFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.message) << c.text.substr(0, 50);
}

TEST_F(OwlhostInput, AProjectFileTokenQuotedInAMessageIsCut) {
    std::string text = kFixtureProject;
    text.replace(text.find("LENGTH 4"), 8, "LENGTH \x1b" + std::string(100'000, '7'));
    TemporaryDir files;
    const std::string input = (files.path() / "huge.rpp").string();
    std::ofstream(input, std::ios::binary) << text;
    const std::string message = errorOf("load \"" + input + "\"\n");
    EXPECT_EQ(message.rfind("test.scenario:1: " + input + ":73: not a number: \"\\x1B7777", 0), 0u)
        << message;
    EXPECT_LT(message.size(), 600u);
}

}  // namespace
}  // namespace owltest
