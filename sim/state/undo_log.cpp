#include "state/undo_log.h"

#include "host/reaper_types.h"

namespace sim {

bool UndoLog::end(const std::string& text, int flags) {
    if (m_depth == 0) return false;
    if (--m_depth == 0) m_points.push_back({text, flags, std::move(m_before)});
    return true;
}

// The host documents Undo_OnStateChange as a limited state change to items: its point keeps the items.
void UndoLog::stateChange(const std::string& text) {
    m_points.push_back({text, undo_state::items, m_settled});
}

void UndoLog::dropLast() {
    if (!m_points.empty()) m_points.pop_back();
}

}  // namespace sim
