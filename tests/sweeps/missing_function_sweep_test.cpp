// A host that lacks one thing the extension reaches for: each host function it binds, SWELL, the GUI
// extension, or one name of the GUI API. The extension starts and says what is missing, and every
// action runs on the generated project without crashing, throwing into the host or leaving a
// project that does not save and load again; undo still gives the project back unless an undo
// function is what is missing.
#include <gtest/gtest.h>

#include <sstream>

#include "scenario/scenario.h"
#include "support/host_fixture.h"
#include "sweep_actions.h"
#include "sweep_projects.h"
#include "sweep_run.h"

namespace owltest {
namespace {

struct Lack {
    std::string name;  // for the test's name
    enum class Kind { hostFunction, swell, gui, guiName } kind;
};

// The host functions the extension binds, from the one table, and the names of the GUI API.
std::vector<Lack> everyLack() {
    std::vector<Lack> lacks;
#define OB_HOST_FUNC(R, N, P) lacks.push_back({#N, Lack::Kind::hostFunction});
#include "host/host_functions.def"
#undef OB_HOST_FUNC
    lacks.push_back({"SWELL", Lack::Kind::swell});
    lacks.push_back({"GUI", Lack::Kind::gui});
#define OB_IMGUI_FUNC(R, N, P) lacks.push_back({#N, Lack::Kind::guiName});
#define OB_IMGUI_CONST(N) lacks.push_back({#N, Lack::Kind::guiName});
#include "host/imgui_functions.def"
#undef OB_IMGUI_FUNC
#undef OB_IMGUI_CONST
    return lacks;
}

void PrintTo(const Lack& lack, std::ostream* out) {
    *out << lack.name;
}

std::string testName(const ::testing::TestParamInfo<Lack>& info) {
    return (info.param.kind == Lack::Kind::guiName ? "GuiRefuses_" : "Without_") + info.param.name;
}

bool isUndoFunction(const std::string& name) {
    return name.rfind("Undo_", 0) == 0;
}

class MissingFunctionSweepTest : public ::testing::TestWithParam<Lack> {
protected:
    MissingFunctionSweepTest() : m_folders(m_root.path()) {}

    sim::HostOptions options() const {
        sim::HostOptions options = sweepOptions(m_root.path());
        const Lack& lack = GetParam();
        switch (lack.kind) {
            case Lack::Kind::hostFunction:
                options.withoutFunctions.insert(lack.name);
                break;
            case Lack::Kind::swell:
                options.swell = false;
                break;
            case Lack::Kind::gui:
                options.gui = false;
                break;
            case Lack::Kind::guiName:
                options.guiRefuses = lack.name;
                break;
        }
        return options;
    }

    TemporaryDir m_root;
    WatchedFolders m_folders;
};

TEST_P(MissingFunctionSweepTest, EveryActionStillRunsSafely) {
    const Lack& lack = GetParam();
    const sim::HostOptions hostOptions = options();
    const std::vector<SweepAction> actions = registeredActions(hostOptions);
    std::ostringstream out;
    ::testing::internal::CaptureStderr();
    owl::Session session(hostOptions, out);
    const std::string logged = ::testing::internal::GetCapturedStderr();
    sim::Host& host = session.host();
    EXPECT_EQ(host.startResult(), 1);
    // Without SWELL the binding says so as SWELL's own loader would, on standard error.
    EXPECT_EQ(logged, lack.kind == Lack::Kind::swell ? "SWELL API provider not found\n" : "");

    // One line names the missing function; the console itself may be what is missing.
    std::string said;
    if (lack.kind == Lack::Kind::hostFunction && lack.name != "ShowConsoleMsg") {
        said = "Owlbridge: the host does not provide " + lack.name + "\n";
    }
    EXPECT_EQ(host.console.text, said);
    // Without the registration function nothing can be registered; otherwise every action is there.
    if (lack.name != "plugin_register") {
        EXPECT_FALSE(actions.empty());
    }

    std::istringstream build(generatedProject().lines);
    owl::runScenario(session, build, "generated");
    SweepChecks checks;
    checks.undo = !isUndoFunction(lack.name);
    std::vector<std::string> faults;
    auto touch = [&] {
        std::istringstream lines("cursor 2\nselect none\n");
        owl::runScenario(session, lines, "touch");
    };
    for (const SweepAction& action : actions) {
        const StepResult result = sweepAction(host, action, projectState(host), checks, touch, m_folders);
        faults.insert(faults.end(), result.faults.begin(), result.faults.end());
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Lacks, MissingFunctionSweepTest, ::testing::ValuesIn(everyLack()), testName);

}  // namespace
}  // namespace owltest
