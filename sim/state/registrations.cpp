#include "state/registrations.h"

#include <algorithm>

namespace sim {

namespace {
// Only its address is ever used.
int g_mainSection = 0;
}  // namespace

KbdSectionInfo* mainSectionInfo() {
    return reinterpret_cast<KbdSectionInfo*>(&g_mainSection);
}

int Registrations::addAction(const custom_action_register_t& record) {
    if (!record.idStr || !*record.idStr) return 0;
    const std::string id = record.idStr;
    if (m_byId.count(id)) return 0;
    const int command = m_next++;
    m_byId[id] = command;
    m_byCommand[command] = m_actions.size();
    m_actions.push_back({command, record.uniqueSectionId, id, record.name ? record.name : ""});
    return command;
}

const RegisteredAction* Registrations::action(int command) const {
    auto found = m_byCommand.find(command);
    return found == m_byCommand.end() ? nullptr : &m_actions[found->second];
}

const RegisteredAction* Registrations::mainAction(int command) const {
    const RegisteredAction* found = action(command);
    return found && found->section == kMainSection ? found : nullptr;
}

int Registrations::lookup(const std::string& underscoredId) const {
    if (underscoredId.size() < 2 || underscoredId[0] != '_') return 0;
    auto found = m_byId.find(underscoredId.substr(1));
    return found == m_byId.end() ? 0 : found->second;
}

void Registrations::addTimer(TimerCallback timer) {
    if (!timerRunning(timer)) m_timers.push_back(timer);
}

void Registrations::removeTimer(TimerCallback timer) {
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

bool Registrations::timerRunning(TimerCallback timer) const {
    return std::find(m_timers.begin(), m_timers.end(), timer) != m_timers.end();
}

}  // namespace sim
