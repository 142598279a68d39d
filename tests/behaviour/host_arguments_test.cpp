// Calls in a form the host does not document (a null argument it does not call optional) are
// answered, counted per function and fail the command or scenario line that made them; the
// documented forms of the same functions pass.
#include <functional>

#include "support/host_call.h"
#include "support/scenario_fixture.h"

namespace owltest {
namespace {

namespace fn = ob::host::fn;

class HostArgumentsTest : public ScenarioFixture {
protected:
    long undocumented(const std::string& name) {
        auto found = simHost().undocumentedCalls.find(name);
        return found == simHost().undocumentedCalls.end() ? 0 : found->second;
    }
};

TEST_F(HostArgumentsTest, EachUndocumentedFormIsAnsweredCountedAndAFailure) {
    scenario("track\nitem 1 0 4\nenvelope 1 Volume\nenvelope 1:1 Pitch\n");
    MediaTrack* track = call<fn::GetTrack>(static_cast<ReaProject*>(nullptr), 0);
    TrackEnvelope* volume = call<fn::GetTrackEnvelopeByName>(track, "Volume");
    ReaProject* project = call<fn::EnumProjects>(-1, static_cast<char*>(nullptr), 0);
    int size = 0;
    const int offset = call<fn::projectconfig_var_getoffs>("projpeaksgain", &size);
    int index = 0;
    double value = 0.0;
    double slope = 0.0;
    const int hoverMode = session().commandOf("OB_HOVERMODE");

    const struct {
        const char* function;
        std::function<bool()> undocumentedForm;  // true when the answer is the expected one
    } cases[] = {
        {"get_config_var",
         [&] { return call<fn::get_config_var>("deffadelen", static_cast<int*>(nullptr)); }},
        // The current project's value, as the likeliest reading.
        {"projectconfig_var_addr",
         [&] {
             return call<fn::projectconfig_var_addr>(static_cast<ReaProject*>(nullptr), offset) ==
                    &simHost().currentProject().settings.projpeaksgain;
         }},
        {"GetToggleCommandState2",
         [&] {
             return call<fn::GetToggleCommandState2>(static_cast<KbdSectionInfo*>(nullptr), hoverMode) == 0;
         }},
        {"GetTakeEnvelopeByName",
         [&] {
             return call<fn::GetTakeEnvelopeByName>(static_cast<MediaItem_Take*>(nullptr), "Pitch") ==
                    nullptr;
         }},
        {"Envelope_GetParentTake",
         [&] {
             return call<fn::Envelope_GetParentTake>(volume, static_cast<int*>(nullptr),
                                                     static_cast<int*>(nullptr)) == nullptr;
         }},
        {"Envelope_Evaluate",
         [&] {
             call<fn::Envelope_Evaluate>(volume, 1.0, 48000.0, 1, &value, static_cast<double*>(nullptr),
                                         static_cast<double*>(nullptr), static_cast<double*>(nullptr));
             return value == 1.0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        EXPECT_TRUE(c.undocumentedForm());
        EXPECT_TRUE(c.undocumentedForm());
        EXPECT_EQ(undocumented(c.function), 2);
        const std::vector<std::string> failures = takeFailures();
        ASSERT_EQ(failures.size(), 2u);
        EXPECT_EQ(failures[0].rfind(std::string(c.function) + " called with a null ", 0), 0u) << failures[0];
        EXPECT_NE(failures[0].find("which the host does not document"), std::string::npos) << failures[0];
    }

    // The documented forms of the same functions.
    EXPECT_NE(call<fn::get_config_var>("deffadelen", &size), nullptr);
    EXPECT_NE(call<fn::projectconfig_var_addr>(project, offset), nullptr);
    EXPECT_EQ(call<fn::GetToggleCommandStateEx>(0, hoverMode), 0);
    EXPECT_EQ(call<fn::GetToggleCommandState2>(sim::mainSectionInfo(), hoverMode), 0);
    EXPECT_EQ(call<fn::Envelope_GetParentTake>(volume, &index, &index), nullptr);
    double second = 0.0, third = 0.0;
    call<fn::Envelope_Evaluate>(volume, 1.0, 48000.0, 1, &value, &slope, &second, &third);
    EXPECT_TRUE(takeFailures().empty());
    EXPECT_EQ(undocumented("get_config_var"), 2);
}

TEST_F(HostArgumentsTest, TheScenarioLineAfterWhichAnUndocumentedCallWasMadeFails) {
    scenario("track\n");
    call<fn::get_config_var>("deffadelen", static_cast<int*>(nullptr));
    EXPECT_EQ(errorOfLines("print tracks\n"),
              "test.scenario:1: get_config_var called with a null size, which the host does not document");
    // The failure is reported once.
    EXPECT_EQ(errorOfLines("print tracks\n"), "");
}

}  // namespace
}  // namespace owltest
