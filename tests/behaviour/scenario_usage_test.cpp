// The forms of the scenario lines come from one table: the usage errors, the help of owlhost and the
// documentation of the scenario language all show them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "support/scenario_fixture.h"

namespace {

using owltest::Strings;

class ScenarioUsageTest : public owltest::ScenarioFixture {};

// A form as a table row of the documentation writes it: in backquotes, its bars escaped.
std::string asDocumented(const std::string& form) {
    std::string text = "`";
    for (char c : form) {
        if (c == '|') text += '\\';
        text += c;
    }
    return text + "`";
}

std::string documentation() {
    std::ifstream in(std::string(OB_SOURCE_DIR) + "/docs/scenarios.md");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(ScenarioUsageTest, EveryFormIsDocumented) {
    const std::string docs = documentation();
    ASSERT_FALSE(docs.empty());
    const Strings forms = owl::lineForms();
    ASSERT_GT(forms.size(), 50u);
    for (const std::string& form : forms) {
        EXPECT_NE(docs.find(asDocumented(form)), std::string::npos)
            << "docs/scenarios.md has no row for " << asDocumented(form);
    }
}

// A form names the line it belongs to (and a print form its subcommand): a form copied to the wrong
// line would document a command that does not exist.
TEST_F(ScenarioUsageTest, EveryFormStartsWithItsLineAndNoneRepeats) {
    std::set<std::string> seen;
    for (const std::string& form : owl::lineForms()) {
        EXPECT_TRUE(seen.insert(form).second) << form;
        const size_t first = form.find(' ');
        const size_t end = form.rfind("print ", 0) == 0 ? form.find(' ', first + 1) : first;
        const std::string error = errorOf(form.substr(0, end) + "\n");
        EXPECT_EQ(error.find("unknown command"), std::string::npos) << form;
        EXPECT_EQ(error.find("cannot print"), std::string::npos) << form;
    }
}

// A line whose words fit none of its forms names all of them; a print subcommand names its own.
TEST_F(ScenarioUsageTest, AUsageErrorNamesTheFormsOfItsLine) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"tick 1 2", "test.scenario:1: usage: tick [N]"},
        {"answer frob x",
         "test.scenario:1: usage: answer message N | answer input TEXT | answer input --cancel | "
         "answer save-as FILE|--cancel"},
        {"select",
         "test.scenario:1: usage: select items T:I... | select tracks N... | select envelope TRACK|T:I "
         "NAME | select none"},
        {"track a b", "test.scenario:1: usage: track [NAME] [key=value...]"},
        {"print toggle", "test.scenario:1: usage: print toggle ID"},
        {"print chunk razor 1", "test.scenario:1: usage: print chunk track N | print chunk item T:I"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(std::string(c.line) + "\n"), c.error) << c.line;
}

}  // namespace
