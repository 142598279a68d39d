// Every registered action on every sample project and on a generated one, in a few selection
// states: its changes fall in exactly one undo block, undoing it gives the project back byte for byte,
// the changed project saves and loads again to the same text, and nothing is written outside the
// state directory. Prints the matrix of what each action did to each project. OB_SWEEP_LARGE=1 in the
// environment adds the large sample of the sample folder's `extra/`.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "scenario/scenario.h"
#include "support/host_fixture.h"
#include "sweep_actions.h"
#include "sweep_projects.h"
#include "sweep_run.h"

namespace owltest {
namespace {

// Without the sample folder a case named for it is skipped, so that the run says what it left out.
constexpr const char* kNoSamples = "samples";

std::vector<SweepProject> allProjects() {
    // The 2.4 MB sample takes minutes in the sanitizer build: only on request.
    std::vector<SweepProject> projects = sampleProjects(std::getenv("OB_SWEEP_LARGE") != nullptr);
    if (projects.empty()) projects.push_back({kNoSamples, "", {}});
    projects.push_back(generatedProject());
    return projects;
}

std::string testName(const ::testing::TestParamInfo<SweepProject>& info) {
    std::string name;
    for (const char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class UndoSweepTest : public ::testing::TestWithParam<SweepProject> {
protected:
    UndoSweepTest() : m_folders(m_root.path()) {}

    void runLines(owl::Session& session, const std::string& lines) {
        std::istringstream in(lines);
        owl::runScenario(session, in, GetParam().name);
    }

    // Switches each of these toggles (on for a state, off again after it).
    void switchOptions(owl::Session& session, const std::vector<std::string>& ids) {
        for (const std::string& id : ids) runLines(session, "action " + id + "\n");
    }

    TemporaryDir m_root;
    WatchedFolders m_folders;
};

TEST_P(UndoSweepTest, EveryActionKeepsTheUndoHistoryTrue) {
    if (GetParam().name == kNoSamples) GTEST_SKIP() << "no sample folder beside the checkout";
    const auto start = std::chrono::steady_clock::now();
    const sim::HostOptions hostOptions = sweepOptions(m_root.path());
    const std::vector<SweepAction> actions = registeredActions(hostOptions);
    ASSERT_FALSE(actions.empty());

    std::ostringstream out;
    owl::Session session(hostOptions, out);
    sim::Host& host = session.host();
    runLines(session, GetParam().lines);
    std::vector<int> itemsPerTrack;
    for (const auto& track : host.currentProject().tracks)
        itemsPerTrack.push_back(static_cast<int>(track->items.size()));
    double firstItemMiddle = 0.0;
    if (!host.currentProject().index().items.empty()) {
        const sim::Item& first = *host.currentProject().index().items.front();
        firstItemMiddle = first.position + first.length / 2;
    }

    std::map<std::string, std::string> matrix;  // action ID -> what it did here
    std::vector<std::string> faults;
    std::vector<SelectionState> states = selectionStates(itemsPerTrack, firstItemMiddle);
    states.insert(states.end(), GetParam().moreStates.begin(), GetParam().moreStates.end());
    for (const SelectionState& state : states) {
        const std::string setup = GetParam().lines + state.lines;
        switchOptions(session, state.optionsOn);
        runLines(session, setup);
        std::string start = projectState(host);
        std::string now = start;
        for (const SweepAction& action : actions) {
            // Each action starts from the state; one that left the project as it was needs no new
            // setup. (A new project gets new GUIDs, so the state's text is taken again.)
            if (now != start) {
                runLines(session, setup);
                start = projectState(host);
            }
            // A timer sees the project change under it: an item is selected alone, the cursor moves.
            auto touch = [&] {
                runLines(session, itemsPerTrack.empty() ? "cursor 2\n" : "cursor 2\nselect none\n");
            };
            const StepResult result = sweepAction(host, action, start, SweepChecks{}, touch, m_folders);
            now = result.text;
            for (const std::string& fault : result.faults) faults.push_back("[" + state.name + "] " + fault);
            std::string& cell = matrix[action.id];
            if (result.changed) {
                cell = noUndoReason(action.id) ? "no-undo-by-design" : "changed";
            } else if (cell.empty()) {
                cell = "unchanged";
            }
        }
        switchOptions(session, state.optionsOn);
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "undo sweep on " << GetParam().name << " (" << actions.size() << " actions, " << std::fixed
              << std::setprecision(1) << seconds << " s):\n";
    for (const SweepAction& action : actions) {
        std::cout << "  " << std::left << std::setw(36) << action.id << matrix[action.id] << "\n";
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Projects, UndoSweepTest, ::testing::ValuesIn(allProjects()), testName);

}  // namespace
}  // namespace owltest
