#include "gui/gui_stacks.h"

#include "gui/gui_error.h"

namespace sim::gui {

namespace {

struct Names {
    const char* push;
    const char* pop;
    bool perWindow;  // Dear ImGui keeps it per window: pushes and pops must match inside each one
    bool balanced;   // must end the window at the depth it began with; else only no more than that
};

const Names& names(Stack stack) {
    static const Names table[kStackCount] = {
        {"PushID", "PopID", true, true},
        {"BeginGroup", "EndGroup", false, true},
        {"BeginDisabled", "EndDisabled", false, true},
        {"PushItemFlag", "PopItemFlag", false, false},
        {"PushItemWidth", "PopItemWidth", true, false},
        {"PushStyleColor", "PopStyleColor", false, false},
        {"PushStyleVar", "PopStyleVar", false, false},
        {"PushFont", "PopFont", false, false},
    };
    return table[static_cast<int>(stack)];
}

std::string mismatch(Stack stack) {
    const Names& n = names(stack);
    return std::string("Missing ") + n.pop + "() for " + n.push + "() in the window";
}

}  // namespace

void StackCheck::beginFrame() {
    m_scopes.clear();
    m_depth.fill(0);
}

void StackCheck::endFrame() const {
    if (!m_scopes.empty())
        throw GuiError(m_scopes.back().scope == Scope::child
                           ? "Missing EndChild(): the frame ended inside a child window"
                           : "Missing End(): the frame ended inside a window",
                       true);
    for (int i = 0; i < kStackCount; ++i) {
        if (m_depth[i] != 0)
            throw GuiError(std::string("Missing ") + names(static_cast<Stack>(i)).pop +
                               "(): the frame ended with a push left on the stack",
                           true);
    }
}

void StackCheck::begin(Scope scope) {
    m_scopes.push_back({scope, m_depth});
    // Stacks kept per window start empty in the new one.
    for (int i = 0; i < kStackCount; ++i) {
        if (names(static_cast<Stack>(i)).perWindow) m_depth[i] = 0;
    }
}

void StackCheck::checkEnd(Scope scope) const {
    const bool child = scope == Scope::child;
    if (m_scopes.empty())
        throw GuiError(child ? "Mismatched BeginChild()/EndChild() calls" : "Calling End() too many times!",
                       true);
    if (m_scopes.back().scope != scope)
        throw GuiError(
            child ? "Mismatched BeginChild()/EndChild() calls" : "Must call EndChild() and not End()!", true);
    const Open& open = m_scopes.back();
    for (int i = 0; i < kStackCount; ++i) {
        const Names& n = names(static_cast<Stack>(i));
        const int start = n.perWindow ? 0 : open.depthAtBegin[i];
        if (n.balanced ? m_depth[i] != start : m_depth[i] > start)
            throw GuiError(mismatch(static_cast<Stack>(i)), true);
    }
}

void StackCheck::end() {
    const Open open = m_scopes.back();
    m_scopes.pop_back();
    for (int i = 0; i < kStackCount; ++i) {
        if (names(static_cast<Stack>(i)).perWindow) m_depth[i] = open.depthAtBegin[i];
    }
}

void StackCheck::push(Stack stack) {
    ++m_depth[static_cast<int>(stack)];
}

int StackCheck::floor(Stack stack) const {
    if (names(stack).balanced && !m_scopes.empty() && !names(stack).perWindow)
        return m_scopes.back().depthAtBegin[static_cast<int>(stack)];
    return 0;
}

void StackCheck::checkPop(Stack stack, int count) const {
    if (count < 1) throw GuiError("the count must be at least 1");
    if (m_depth[static_cast<int>(stack)] - count < floor(stack))
        throw GuiError(std::string("Calling ") + names(stack).pop + "() too many times: stack underflow.",
                       true);
}

void StackCheck::pop(Stack stack, int count) {
    m_depth[static_cast<int>(stack)] -= count;
}

}  // namespace sim::gui
