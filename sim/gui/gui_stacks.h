// The pairing of Begin/End and of each push/pop in one context's frame, checked before Dear ImGui
// 1.86 is called: its own checks are assertions that would end the host. A broken pairing throws a
// fatal GuiError with the text Dear ImGui gives for it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace sim::gui {

enum class Stack { id, group, disabled, itemFlag, itemWidth, colour, styleVar, font };
inline constexpr int kStackCount = 8;

class StackCheck {
public:
    enum class Scope { window, child };

    // A new frame: no window open, every stack empty.
    void beginFrame();
    // Throws when the frame still has a window open or a push without its pop.
    void endFrame() const;

    void begin(Scope scope);
    // Checks the scope being ended is open, of that kind, and balanced inside.
    void checkEnd(Scope scope) const;
    void end();

    void push(Stack stack);
    // Checks `count` pops are possible before Dear ImGui is asked for them.
    void checkPop(Stack stack, int count) const;
    void pop(Stack stack, int count = 1);

    int windowDepth() const { return static_cast<int>(m_scopes.size()); }
    int depth(Stack stack) const { return m_depth[static_cast<int>(stack)]; }

private:
    struct Open {
        Scope scope;
        std::array<int, kStackCount> depthAtBegin;
    };
    // Depths a pop may not go below: the current window's start for the stacks kept per window.
    int floor(Stack stack) const;

    std::vector<Open> m_scopes;
    std::array<int, kStackCount> m_depth{};
};

}  // namespace sim::gui
