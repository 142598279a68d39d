// The GUI extension as the headless host offers it, on Dear ImGui 1.86: its contexts and fonts,
// their collection when unused, the pending error of the last call, and the frames driven by the
// host's timer rounds. A test can close or collapse a window, let a context die or make a call fail.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/gui_context.h"

namespace sim {

// A font of the GUI extension: a family and style, baked by each context at the sizes pushed.
class GuiFont {
public:
    GuiFont(std::filesystem::path file) : m_file(std::move(file)) {}
    const std::filesystem::path& file() const { return m_file; }
    bool alive = true;
    int idleRounds = 0;
    bool usedThisRound = true;

private:
    std::filesystem::path m_file;
};

class GuiStandIn {
public:
    // Contexts and fonts unused for this many timer rounds in a row are collected.
    static constexpr int kKeepAliveRounds = 2;

    GuiContext* createContext(const std::string& label, int configFlags);
    // The live context behind a handle; null for any other pointer.
    GuiContext* find(const void* pointer);
    GuiFont* createFont(std::filesystem::path file);
    GuiFont* findFont(const void* pointer);
    const std::deque<std::unique_ptr<GuiContext>>& contexts() const { return m_contexts; }
    // Destroys a context as ReaImGui does when its frame broke; its attached fonts go with it.
    void destroy(GuiContext& context);

    // The host's timer rounds: frames end after each, and what went unused is collected.
    void endRound();

    // The pending error of the last call.
    void clearError() { m_error.reset(); }
    void fail(const std::string& text) { m_error = text; }
    const char* error() const { return m_error ? m_error->c_str() : nullptr; }
    // Errors that ended a context outside any call (a frame left unbalanced), in order.
    const std::vector<std::string>& lostContexts() const { return m_lost; }

    // Makes the next call of `function` (a name of the API, e.g. "Begin") report an error.
    void failNext(const std::string& function) { m_failNext.push_back(function); }
    // True once for each failure asked for `function`.
    bool takeFailure(const std::string& function);

    // The context whose window has the keyboard: the latest one created, focused or clicked.
    GuiContext* foreground();
    void bringToFront(GuiContext& context) { m_foreground = &context; }

    // The live context with a top-level window of that title and the window, as last laid out.
    struct Found {
        GuiContext* context = nullptr;
        GuiWindow window;
    };
    std::optional<Found> window(const std::string& title);

private:
    std::deque<std::unique_ptr<GuiContext>> m_contexts;
    std::deque<std::unique_ptr<GuiFont>> m_fonts;
    std::optional<std::string> m_error;
    std::vector<std::string> m_failNext;
    std::vector<std::string> m_lost;
    GuiContext* m_foreground = nullptr;
};

}  // namespace sim
