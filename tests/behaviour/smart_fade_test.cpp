// Smart fade through the loaded extension: the selected items each on their own, items across a
// time selection or razor edit areas, its three options, its undo point and the host commands it
// runs around its edits.
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scenario_fixture.h"

namespace owltest {
namespace {

// 10 ms default fades of shape 2 and 50 ms crossfades of shape 1, so that every fade shows which
// of the two it is.
constexpr const char* kDefaults =
    "config deffadelen 0.01\n"
    "config deffadeshape 2\n"
    "config defsplitxfadelen 0.05\n"
    "config defxfadeshape 1\n";

constexpr const char* kUndoPoint = "text=\"ZAV Smart Fade\" flags=-1";
constexpr const char* kNoChangeUndoPoint = "text=\"ZAV Smart Fade\" flags=0";
constexpr int kTrimBehindItems = 41117;

struct ItemState {
    double position;
    double end;
    double fadeIn;
    double fadeOut;
    int fadeInShape;
    int fadeOutShape;
};

// `print items` shows six decimals.
bool operator==(const ItemState& a, const ItemState& b) {
    auto same = [](double x, double y) { return std::fabs(x - y) < 1e-6; };
    return same(a.position, b.position) && same(a.end, b.end) && same(a.fadeIn, b.fadeIn) &&
           same(a.fadeOut, b.fadeOut) && a.fadeInShape == b.fadeInShape && a.fadeOutShape == b.fadeOutShape;
}

void PrintTo(const ItemState& s, std::ostream* out) {
    *out << "[" << s.position << ", " << s.end << "] in " << s.fadeIn << " (" << s.fadeInShape << ") out "
         << s.fadeOut << " (" << s.fadeOutShape << ")";
}

// The key=value pairs of one printed line after its leading name.
std::map<std::string, std::string> fieldsOf(const std::string& line) {
    std::map<std::string, std::string> fields;
    std::istringstream words(line);
    std::string word;
    words >> word;
    while (words >> word) {
        const size_t equals = word.find('=');
        if (equals != std::string::npos) fields[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return fields;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Cases that need a host of their own start it with startSessionOnNewState, so that options switched by an
// earlier case are off again.
class SmartFadeTest : public ScenarioFixture {
protected:
    std::vector<ItemState> items() {
        std::vector<ItemState> states;
        for (const std::string& line : linesOf(scenario("print items\n"))) {
            auto f = fieldsOf(line);
            states.push_back({std::stod(f["position"]), std::stod(f["end"]), std::stod(f["fadein"]),
                              std::stod(f["fadeout"]), std::stoi(f["fadein-shape"]),
                              std::stoi(f["fadeout-shape"])});
        }
        return states;
    }

    // "IN OUT" automatic fade lengths per item.
    std::vector<std::string> automaticFades() {
        std::vector<std::string> lengths;
        for (const std::string& line : linesOf(scenario("print items\n"))) {
            auto f = fieldsOf(line);
            lengths.push_back(f["fadein-auto"] + " " + f["fadeout-auto"]);
        }
        return lengths;
    }

    // The lines of `print undo` and `print commands`, in place of the fixture's shorter forms.
    std::vector<std::string> undo() { return linesOf(scenario("print undo\n")); }
    std::vector<std::string> commands() { return linesOf(scenario("print commands\n")); }

    // The defaults and `setup`, then the command; the setup's own numbered commands are not kept.
    void smartFade(const std::string& setup) {
        scenario(std::string(kDefaults) + setup);
        commands();
        scenario("action OB_SMARTFADE\n");
    }

    // The command changed the project: one undo point covering everything, and the host option
    // that trims behind items was switched off for it and, being off before, stays off.
    void expectOneChange() {
        EXPECT_EQ(undo(), std::vector<std::string>{kUndoPoint});
        EXPECT_EQ(commands(), std::vector<std::string>{"command=41121"});
        EXPECT_EQ(session().host().toggleState(kTrimBehindItems), 0);
    }
};

struct Case {
    const char* name;
    const char* setup;
    std::vector<ItemState> expected;
};

// Each case on its own host.
class SmartFadeCases : public SmartFadeTest {
protected:
    void runAll(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            startSessionOnNewState(options());
            smartFade(c.setup);
            EXPECT_EQ(items(), c.expected);
            expectOneChange();
        }
    }
};

TEST_F(SmartFadeCases, SelectedItemsEachGetDefaultFadesAndCrossfadesWithTheirNeighbours) {
    runAll({
        {"an item without fades gets default fades",
         "track\nitem 1 1 2 selected=1\n",
         {{1, 2, 0.01, 0.01, 2, 2}}},
        {"an overlap becomes a crossfade of its length",
         "track\nitem 1 0 1 selected=1\nitem 1 0.8 2 selected=1\n",
         {{0, 1, 0.01, 0.2, 2, 1}, {0.8, 2, 0.2, 0.01, 1, 2}}},
        {"a gap up to the crossfade length is closed before the edit",
         "track\nitem 1 0 1 selected=1\nitem 1 1.03 2 selected=1\n",
         {{0, 1.03, 0.01, 0.05, 2, 1}, {0.98, 2, 0.05, 0.01, 1, 2}}},
        {"a wider gap keeps separate default fades",
         "track\nitem 1 0 1 selected=1\nitem 1 1.08 2 selected=1\n",
         {{0, 1, 0.01, 0.01, 2, 2}, {1.08, 2, 0.01, 0.01, 2, 2}}},
        {"touching items get a crossfade before the edit",
         "track\nitem 1 0 1 selected=1\nitem 1 1 2 selected=1\n",
         {{0, 1, 0.01, 0.05, 2, 1}, {0.95, 2, 0.05, 0.01, 1, 2}}},
        {"the centre option centres the crossfade on the middle of the gap",
         "action OB_SMARTFADEPRESPLICE\ntrack\nitem 1 0 1 selected=1\nitem 1 1.02 2 selected=1\n",
         {{0, 1.035, 0.01, 0.05, 2, 1}, {0.985, 2, 0.05, 0.01, 1, 2}}},
        {"the centre option centres the crossfade on an edit point",
         "action OB_SMARTFADEPRESPLICE\ntrack\nitem 1 0 1 selected=1\nitem 1 1 2 selected=1\n",
         {{0, 1.025, 0.01, 0.05, 2, 1}, {0.975, 2, 0.05, 0.01, 1, 2}}},
        {"a crossfade is at most half a shorter neighbour",
         "track\nitem 1 0 1 selected=1\nitem 1 1.01 1.05 selected=1\n",
         {{0, 1.01, 0.01, 0.02, 2, 1}, {0.99, 1.05, 0.02, 0.01, 1, 2}}},
        {"a fade fits a short item", "track\nitem 1 1 1.015 selected=1\n", {{1, 1.015, 0.01, 0.01, 2, 2}}},
        {"a fade longer than the item becomes half of it",
         "config deffadelen 0.02\ntrack\nitem 1 1 1.015 selected=1\n",
         {{1, 1.015, 0.0075, 0.0075, 2, 2}}},
        {"an existing fade is kept",
         "track\nitem 1 1 2 selected=1 fadein=0.3 fadein-shape=5\n",
         {{1, 2, 0.3, 0.01, 5, 2}}},
        {"the adjust option replaces existing fades",
         "action OB_SMARTFADEADJUST\ntrack\nitem 1 1 2 selected=1 fadein=0.3 fadein-shape=5 fadeout=0.4\n",
         {{1, 2, 0.01, 0.01, 2, 2}}},
        {"items of the same span are not crossfaded",
         "track\nitem 1 1 2 selected=1\nitem 1 1 2 selected=1\n",
         {{1, 2, 0.01, 0.01, 2, 2}, {1, 2, 0.01, 0.01, 2, 2}}},
        {"unselected neighbours are left alone",
         "track\nitem 1 0 1 selected=1\nitem 1 0.8 2\n",
         {{0, 1, 0.01, 0.01, 2, 2}, {0.8, 2, 0, 0, 0, 0}}},
        {"each track's items are faded apart from the other tracks'",
         "track\ntrack\nitem 1 0 1 selected=1\nitem 2 0.8 2 selected=1\n",
         {{0, 1, 0.01, 0.01, 2, 2}, {0.8, 2, 0.01, 0.01, 2, 2}}},
    });
}

TEST_F(SmartFadeCases, ItemsAcrossATimeSelectionAreFadedOverIt) {
    runAll({
        {"an item covering the selection fades in before it and out after it",
         "track\nitem 1 5 20\ntime-selection 10 11\n",
         {{5, 20, 5, 9, 0, 0}}},
        {"an item covering the selection: the trim option has no edge to cut at",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 5 20\ntime-selection 10 11\n",
         {{5, 20, 5, 9, 0, 0}}},
        {"a covering item's existing fades are replaced when every item covers the selection",
         "track\nitem 1 5 20 fadein=1 fadeout=12\ntime-selection 10 11\n",
         {{5, 20, 5, 9, 0, 0}}},
        {"a covering item keeps its fade-in when another item does not cover the selection",
         "track\nitem 1 5 20 fadein=1\nitem 1 10.5 15\nitem 1 10.7 16\ntime-selection 10 11\n",
         {{5, 20, 1, 9, 0, 0}, {10.5, 15, 0.5, 0, 0, 0}, {10.7, 16, 0.3, 0, 0, 0}}},
        {"trim option: a fade-out reaching the selection cuts the item at its end",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 5 20 fadeout=12\ntime-selection 10 11\n",
         {{5, 11, 0, 1, 0, 0}}},
        {"trim option: a fade-in reaching past the selection cuts the item at its start",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 5 20 fadein=7\ntime-selection 10 11\n",
         {{10, 20, 1, 0, 0, 0}}},
        {"trim option: a fade-in ending inside the selection cuts the item at its start",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 5 20 fadein=5.5\ntime-selection 10 11\n",
         {{10, 20, 1, 0, 0, 0}}},
        {"trim option: a fade-out starting inside the selection cuts the item at its end",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 5 20 fadeout=9.5\ntime-selection 10 11\n",
         {{5, 11, 0, 1, 0, 0}}},
        {"two items meeting inside the selection: trimmed to one crossfade over it",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 5 10.5\nitem 1 10.5 20\ntime-selection 10 11\n",
         {{5, 11, 0, 1, 0, 1}, {10, 20, 1, 0, 1, 0}}},
        {"two items meeting inside the selection, without trimming: each fades to the edit",
         "track\nitem 1 5 10.5\nitem 1 10.5 20\ntime-selection 10 11\n",
         {{5, 10.5, 0, 0.5, 0, 0}, {10.5, 20, 0.5, 0, 0, 0}}},
        {"an item starting just before the selection fades in over it",
         "track\nitem 1 9.995 15\ntime-selection 10 11\n",
         {{9.995, 15, 1.005, 0, 0, 0}}},
        {"an item starting inside the selection fades in over it; a long fade-out ends after it",
         "track\nitem 1 10.5 15 fadeout=10\ntime-selection 10 11\n",
         {{10.5, 15, 0.5, 4, 0, 0}}},
        {"trim option: an item starting inside the selection is extended to its start",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 10.5 15 fadeout=10\ntime-selection 10 11\n",
         {{10, 15, 1, 4, 0, 0}}},
        {"an item ending inside the selection fades out over it; a long fade-in ends before it",
         "track\nitem 1 5 10.5 fadein=8\ntime-selection 10 11\n",
         {{5, 10.5, 5, 0.5, 0, 0}}},
        {"trim option: an item ending inside the selection is extended to its end",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 5 10.5 fadein=8\ntime-selection 10 11\n",
         {{5, 11, 5, 1, 0, 0}}},
        {"items inside the selection crossfade with the items crossing its edges, gaps centred",
         "track\nitem 1 5 10.5\nitem 1 10.53 11.2\nitem 1 11.1 15\ntime-selection 10 12\n",
         {{5, 10.54, 0, 0.05, 0, 1}, {10.49, 11.2, 0.05, 0.1, 1, 1}, {11.1, 15, 0.1, 0, 1, 0}}},
        {"with the centre option the gap at the selection is closed before the edit",
         "action OB_SMARTFADEPRESPLICE\ntrack\nitem 1 5 10.5\nitem 1 10.53 11.2\nitem 1 11.1 15\n"
         "time-selection 10 12\n",
         {{5, 10.53, 0, 0.05, 0, 1}, {10.48, 11.2, 0.05, 0.1, 1, 1}, {11.1, 15, 0.1, 0, 1, 0}}},
        {"with selected items only those are faded",
         "track\ntrack\nitem 1 5 20 selected=1\nitem 2 5 20\n"
         "time-selection 10 11\n",
         {{5, 20, 5, 9, 0, 0}, {5, 20, 0, 0, 0, 0}}},
        {"without selected items every item in the selection is faded",
         "track\ntrack\nitem 1 5 20\nitem 2 5 20\n"
         "item 2 30 40\ntime-selection 10 11\n",
         {{5, 20, 5, 9, 0, 0}, {5, 20, 5, 9, 0, 0}, {30, 40, 0, 0, 0, 0}}},
        {"the time selection comes before razor edits",
         "track\ntrack\nitem 1 5 20\nitem 2 5 20\n"
         "time-selection 10 11\nrazor 2 12 14\n",
         {{5, 20, 5, 9, 0, 0}, {5, 20, 5, 9, 0, 0}}},
    });
}

TEST_F(SmartFadeCases, EachRangeCaseKeepsToItsOwnBoundsAndGuards) {
    runAll({
        {"an item ending less than 0.01 s after the selection fades out over it",
         "track\nitem 1 5 11.005 fadein=8\ntime-selection 10 11\n",
         {{5, 11.005, 5, 1.005, 0, 0}}},
        {"an item ending just over 0.01 s after the selection covers it",
         "track\nitem 1 5 11.02\ntime-selection 10 11\n",
         {{5, 11.02, 5, 0.02, 0, 0}}},
        {"an item ending inside crossfades with the overlapping item after it",
         "track\nitem 1 5 10.5\nitem 1 10.4 10.8\ntime-selection 10 12\n",
         {{5, 10.5, 0, 0.1, 0, 1}, {10.4, 10.8, 0.1, 0.01, 1, 2}}},
        {"an item ending inside keeps its own fade-out towards the item after it",
         "track\nitem 1 5 10.5 fadeout=0.3 fadeout-shape=5\nitem 1 10.4 10.8\ntime-selection 10 12\n",
         {{5, 10.5, 0, 0.3, 0, 5}, {10.4, 10.8, 0.1, 0.01, 1, 2}}},
        {"an item ending inside with its own fade-out closes no gap",
         "track\nitem 1 5 10.5 fadeout=0.3 fadeout-shape=5\nitem 1 10.53 11.2\ntime-selection 10 12\n",
         {{5, 10.5, 0, 0.3, 0, 5}, {10.53, 11.2, 0.01, 0.01, 2, 2}}},
        {"an item starting inside crossfades with the item before it",
         "track\nitem 1 10.2 10.6\nitem 1 10.5 15\ntime-selection 10 12\n",
         {{10.2, 10.6, 0.01, 0.1, 2, 1}, {10.5, 15, 0.1, 0, 1, 0}}},
        {"an item starting inside keeps its own fade-in from the item before it",
         "track\nitem 1 10.2 10.6\nitem 1 10.5 15 fadein=0.3 fadein-shape=5\ntime-selection 10 12\n",
         {{10.2, 10.6, 0.01, 0.1, 2, 1}, {10.5, 15, 0.3, 0, 5, 0}}},
        // An item of the selection's exact span: it lies within, and the covering item overlaps it.
        {"an item of the selection's span counts as covering it",
         "track\nitem 1 5 20 fadein=1 fadeout=2\nitem 1 10 11\ntime-selection 10 11\n",
         {{5, 20, 5, 9, 0, 0}, {10, 11, 10, 0.01, 1, 2}}},
        {"an item ending at the selection end counts as covering it",
         "track\nitem 1 5 20 fadein=1 fadeout=2\nitem 1 9 11\ntime-selection 10 11\n",
         {{5, 20, 5, 9, 0, 0}, {9, 11, 0, 1, 0, 0}}},
    });
}

TEST_F(SmartFadeCases, TheTrimOptionCutsACoveringItemAtTheFirstEdgeItsFadesPointTo) {
    runAll({
        // The fade-out starts before the selection and the fade-in ends after it: the fade-out wins.
        {"a fade-out reaching the selection comes before a fade-in reaching past it",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 5 20 fadein=7 fadeout=12\ntime-selection 10 11\n",
         {{5, 11, 7, 1, 0, 0}}},
        {"a fade-out starting at the selection start reaches it",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 5 20 fadein=5.5 fadeout=10\ntime-selection 10 11\n",
         {{5, 11, 5.5, 1, 0, 0}}},
    });
}

TEST_F(SmartFadeCases, TwoItemsAcrossATimeSelectionFadeToItsEdges) {
    runAll({
        {"without trimming: the first item ending after the selection fades out from its end",
         "track\nitem 1 5 11.5\nitem 1 10.5 20\ntime-selection 10 11\n",
         {{5, 11.5, 0, 0.5, 0, 0}, {10.5, 20, 0.5, 0, 0, 0}}},
        {"without trimming: the first item ending at the selection end has no fade-out to make",
         "track\nitem 1 5 11\nitem 1 10.5 20\ntime-selection 10 11\n",
         {{5, 11, 0, 0, 0, 0}, {10.5, 20, 0.5, 0, 0, 0}}},
        {"without trimming: the second item starting before the selection fades in to its start",
         "track\nitem 1 5 10.5\nitem 1 9.5 20\ntime-selection 10 11\n",
         {{5, 10.5, 0, 0.5, 0, 0}, {9.5, 20, 0.5, 0, 0, 0}}},
        {"without trimming: the second item starting at the selection start has no fade-in to make",
         "track\nitem 1 5 10.5\nitem 1 10 20\ntime-selection 10 11\n",
         {{5, 10.5, 0, 0.5, 0, 0}, {10, 20, 0, 0, 0, 0}}},
        {"trim option: existing fades keep their shapes and span the selection",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 5 10.5 fadeout=0.2 fadeout-shape=5\n"
         "item 1 10.5 20 fadein=0.3 fadein-shape=4\ntime-selection 10 11\n",
         {{5, 11, 0, 1, 0, 5}, {10, 20, 1, 0, 4, 0}}},
        {"trim option: only the item without a fade gets the crossfade shape",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 5 10.5\nitem 1 10.5 20 fadein=0.3 fadein-shape=4\n"
         "time-selection 10 11\n",
         {{5, 11, 0, 1, 0, 1}, {10, 20, 1, 0, 4, 0}}},
    });
}

TEST_F(SmartFadeCases, ATinyItemShortensTheFadesOfTheItemAfterIt) {
    runAll({
        // The working lengths, halved against the 4 ms item, stay halved for the rest of the next turn.
        {"the fade-out of the item after a tiny one is the tiny one's clamp",
         "track\nitem 1 0 0.004 selected=1\nitem 1 1 2 selected=1\n",
         {{0, 0.004, 0.002, 0.002, 2, 2}, {1, 2, 0.01, 0.002, 2, 2}}},
    });
}

TEST_F(SmartFadeCases, ItemsOfEachRazorAreaAreFadedOverIt) {
    runAll({
        {"each area fades its own track's items over it",
         "track\ntrack\ntrack\nitem 1 5 20\nitem 2 5 20\nitem 3 5 20\nrazor 1 10 11\nrazor 2 12 14\n",
         {{5, 20, 5, 9, 0, 0}, {5, 20, 7, 6, 0, 0}, {5, 20, 0, 0, 0, 0}}},
        {"two areas on one track are faded one after the other",
         "track\nitem 1 0 4\nitem 1 5 20\nrazor 1 1 2\nrazor 1 10 11\n",
         {{0, 4, 1, 2, 0, 0}, {5, 20, 5, 9, 0, 0}}},
        {"trim option: two items meeting inside an area become one crossfade over it",
         "action OB_SMARTFADETRIM\ntrack\nitem 1 5 10.5\nitem 1 10.5 20\nrazor 1 10 11\n",
         {{5, 11, 0, 1, 0, 1}, {10, 20, 1, 0, 1, 0}}},
        {"an area on an envelope lane fades the track's items as well",
         "track\nitem 1 5 20\nenvelope 1 Volume\nrazor 1 10 11 Volume\n",
         {{5, 20, 5, 9, 0, 0}}},
        {"razor edits come before selected items",
         "track\ntrack\nitem 1 5 20\nitem 2 5 20 selected=1\n"
         "razor 1 10 11\n",
         {{5, 20, 5, 9, 0, 0}, {5, 20, 0, 0, 0, 0}}},
    });
}

// An automatic fade is the host's crossfade-derived length; -1 means none.
TEST_F(SmartFadeTest, AutomaticFadesBecomeManualAndTheirAbsenceKeepsManualFades) {
    smartFade(
        "track\n"
        "item 1 1 2 selected=1 fadein=0.1 fadeout=0.1 fadein-auto=0.3\n"
        "item 1 3 4 selected=1 fadein=0.2 fadeout-auto=0.25\n");
    EXPECT_EQ(items(), (std::vector<ItemState>{{1, 2, 0.3, 0.1, 0, 0}, {3, 4, 0.2, 0.25, 0, 0}}));
    EXPECT_EQ(automaticFades(), (std::vector<std::string>{"0.000000 -1.000000", "-1.000000 0.000000"}));
    expectOneChange();
}

TEST_F(SmartFadeTest, AutomaticFadesOfAPairAcrossTheSelectionBecomeManual) {
    smartFade(
        "track\nitem 1 5 10.5 fadeout-auto=0.2\nitem 1 10.5 20 fadein-auto=0.2\ntime-selection 10 11\n");
    EXPECT_EQ(items(), (std::vector<ItemState>{{5, 10.5, 0, 0.5, 0, 0}, {10.5, 20, 0.5, 0, 0, 0}}));
    EXPECT_EQ(automaticFades(), (std::vector<std::string>{"-1.000000 0.000000", "0.000000 -1.000000"}));
    expectOneChange();
}

TEST_F(SmartFadeTest, NothingToWorkOnChangesNothingAndRecordsAnUndoPointWithoutFlags) {
    const char* setups[] = {
        "track\nitem 1 1 2\n",                      // nothing selected, no range
        "track\nitem 1 1 2\ntime-selection 5 6\n",  // a time selection without items
        "track\ntrack\nitem 1 1 2\nrazor 2 1 2\n",  // a razor area on a track without items
    };
    for (const char* setup : setups) {
        SCOPED_TRACE(setup);
        startSessionOnNewState(options());
        smartFade(setup);
        EXPECT_EQ(items(), (std::vector<ItemState>{{1, 2, 0, 0, 0, 0}}));
        EXPECT_EQ(undo(), std::vector<std::string>{kNoChangeUndoPoint});
        EXPECT_EQ(commands(), std::vector<std::string>{"command=41121"});
    }
}

TEST_F(SmartFadeTest, TrimBehindItemsIsSwitchedOffForTheCommandAndBackOnWhenItWasOn) {
    for (const bool withItems : {true, false}) {
        SCOPED_TRACE(withItems ? "with a selected item" : "with nothing to fade");
        startSessionOnNewState(options());
        scenario(std::string(kDefaults) + "track\n" + (withItems ? "item 1 1 2 selected=1\n" : ""));
        session().host().commands.setToggle(kTrimBehindItems, 1);
        scenario("action OB_SMARTFADE\n");
        EXPECT_EQ(commands(), (std::vector<std::string>{"command=41121", "command=41120"}));
        EXPECT_EQ(session().host().toggleState(kTrimBehindItems), 1);
        EXPECT_EQ(undo(), std::vector<std::string>{withItems ? kUndoPoint : kNoChangeUndoPoint});
    }
}

TEST_F(SmartFadeTest, EveryChangeFallsInsideTheUndoPoint) {
    scenario(std::string(kDefaults) +
             "track\ntrack\nitem 1 0 1 selected=1\nitem 1 1.03 2 selected=1\nitem 2 1 2 selected=1 "
             "fadein-auto=0.3\n");
    const std::string before = session().host().snapshot();
    scenario("action OB_SMARTFADE\n");
    ASSERT_EQ(session().host().undo.points().size(), 1u);
    EXPECT_EQ(session().host().undo.points()[0].before, before);
    EXPECT_NE(session().host().snapshot(), before);
}

// The host always has its default fade settings; without them nothing is faded with made-up
// lengths, and the undo block is still closed.
TEST_F(SmartFadeTest, WithoutTheHostsFadeSettingsNothingChanges) {
    sim::HostOptions lacking = options();
    lacking.withoutFunctions = {"get_config_var"};
    startSessionOnNewState(lacking);
    scenario("track\nitem 1 1 2 selected=1 fadein-auto=0.3\n");
    commands();
    scenario("action OB_SMARTFADE\n");
    EXPECT_EQ(items(), (std::vector<ItemState>{{1, 2, 0, 0, 0, 0}}));
    EXPECT_EQ(automaticFades(), std::vector<std::string>{"0.300000 -1.000000"});
    EXPECT_EQ(undo(), std::vector<std::string>{kNoChangeUndoPoint});
    EXPECT_EQ(commands(), std::vector<std::string>{"command=41121"});
}

}  // namespace
}  // namespace owltest
