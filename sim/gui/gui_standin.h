// The GUI extension as the headless host offers it: contexts, windows and the pending error of
// the last call. A test can close a window as its user would, or let a context die.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sim {

struct GuiContext {
    std::string label;
    bool alive = true;
    int beginDepth = 0;
    std::vector<std::string> windowsThisFrame;
    std::string lastTitle;
    int focusRequests = 0;
    bool closeRequested = false;  // the user clicks the window's close button
    // What the latest frame drew, one line per widget: "button Click me!", "text \o/",
    // "input text input=The quick brown fox".
    std::vector<std::string> drawn;
    std::set<std::string> clicks;              // buttons the user clicks in the next frame, by label
    std::map<std::string, std::string> typed;  // text the user puts in a field in the next frame, by label
};

class GuiStandIn {
public:
    GuiContext* createContext(const std::string& label);
    GuiContext* find(const void* pointer);
    const std::deque<std::unique_ptr<GuiContext>>& contexts() const { return m_contexts; }

    void clearError() { m_error.reset(); }
    void fail(const std::string& text) { m_error = text; }
    const char* error() const { return m_error ? m_error->c_str() : nullptr; }

private:
    std::deque<std::unique_ptr<GuiContext>> m_contexts;
    std::optional<std::string> m_error;
};

}  // namespace sim
