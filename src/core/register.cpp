#include "core/register.h"

#include <cstring>
#include <deque>

#include "core/families.h"
#include "core/guard.h"
#include "host/reaper_api.h"
#include "host/timer.h"

std::unordered_map<int, ActionData> ActionMap;
const bool defer = true;

namespace {

constexpr const char* kSection = "ZAV";

// Whether the host copies the names of a registered action is not documented, so the tagged
// names stay alive for as long as the library is loaded.
std::deque<std::string> g_taggedNames;

int restoredState(const char* idString, int defaultState) {
    if (!HasExtState(kSection, idString)) return defaultState;
    const char* stored = GetExtState(kSection, idString);
    return stored && std::strcmp(stored, "on") == 0 ? 1 : 0;
}

void registerAction(void (*function)(), const char* idString, const char* name, int state, bool isTimer) {
    const std::string& tagged = g_taggedNames.emplace_back(OBTag(name));
    custom_action_register_t record{0, idString, tagged.c_str(), nullptr};
    const int command = plugin_register("custom_action", &record);
    // The host answers 0 when it refuses a registration; 0 is never a command number.
    if (command == 0) return;
    if (state != -1) state = restoredState(idString, state);
    ActionMap[command] = ActionData{function, command, state, isTimer, idString, name, 0};
    if (isTimer && state != 0) ob::host::startTimer(function);
}

}  // namespace

std::string OBTag(const char* name) { return std::string(name) + " :OB:"; }

void Register(void (*function)(), const char* idString, const char* name) {
    registerAction(function, idString, name, -1, false);
}

void Register(void (*function)(), const char* idString, const char* name, int defaultState) {
    registerAction(function, idString, name, defaultState, false);
}

void Register(void (*function)(), const char* idString, const char* name, int defaultState, bool isTimer) {
    registerAction(function, idString, name, defaultState, isTimer);
}

bool commandHook(KbdSectionInfo*, int command, int val, int, int, HWND) {
    auto found = ActionMap.find(command);
    if (found == ActionMap.end()) return false;
    ActionData& action = found->second;
    action.lastValue = val;
    if (action.state > -1) {
        action.state = action.state == 0 ? 1 : 0;
        SetExtState(kSection, action.idString, action.state == 1 ? "on" : "off", true);
    }
    if (action.isTimer) {
        if (action.state != 0) {
            ob::host::startTimer(action.function);
        } else {
            ob::host::stopTimer(action.function);
        }
        return true;
    }
    PreventUIRefresh(1);
    RunGuarded(action.function);
    UpdateTimeline();
    PreventUIRefresh(-1);
    return true;
}

int ToggleActionCallback(int command) {
    auto found = ActionMap.find(command);
    return found == ActionMap.end() ? -1 : found->second.state;
}

void RegisterNewActions() {
    RegisterTestActions();
    RegisterFxActions();
    RegisterPeaksActions();
    RegisterNudgeActions();
    RegisterProjectActions();
    RegisterOptionsActions();
    RegisterNavigationActions();
    RegisterEnvelopeActions();
    RegisterRazorEditActions();
    RegisterItemActions();
    RegisterTrackActions();
}
