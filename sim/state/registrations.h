// What the extension registered with the host through plugin_register.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/reaper_types.h"

namespace sim {

// The main section's record, as the host hands it to command hooks: an opaque pointer that
// GetToggleCommandState2 takes back. The headless host keeps no other section records.
KbdSectionInfo* mainSectionInfo();

struct RegisteredAction {
    int command;
    int section;  // the record's uniqueSectionId: 0 main, 100 main (alt), 32060 MIDI editor, ...
    std::string idString;
    std::string name;  // as the host shows it
};

class Registrations {
public:
    static constexpr int kFirstCommand = 60000;
    static constexpr int kMainSection = 0;

    // Returns the new command number, or 0 when the ID is empty or already taken. Command numbers are
    // unique across sections, and so are the IDs that NamedCommandLookup finds them by.
    int addAction(const custom_action_register_t& record);
    const RegisteredAction* action(int command) const;
    // The action when it was registered in the main section, the one Main_OnCommand, the main menu
    // and the main toggle states reach; null otherwise.
    const RegisteredAction* mainAction(int command) const;
    int lookup(const std::string& underscoredId) const;  // 0 when not found
    const std::vector<RegisteredAction>& actions() const { return m_actions; }

    std::vector<HookCommand2> commandHooks;
    std::vector<ToggleActionCallback_t> toggleCallbacks;
    std::vector<HookCustomMenu> menuHooks;

    void addTimer(TimerCallback timer);
    void removeTimer(TimerCallback timer);
    bool timerRunning(TimerCallback timer) const;
    const std::vector<TimerCallback>& timers() const { return m_timers; }

private:
    int m_next = kFirstCommand;
    std::vector<RegisteredAction> m_actions;
    std::map<int, size_t> m_byCommand;
    std::map<std::string, int> m_byId;
    std::vector<TimerCallback> m_timers;
};

}  // namespace sim
