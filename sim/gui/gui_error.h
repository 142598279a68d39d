// A failed call of the GUI extension: its text (without the "ImGui_<Function>: " the caller adds),
// and whether it broke the context's frame, which then dies as it does under ReaImGui when Dear
// ImGui's own checks fail.
#pragma once

#include <stdexcept>
#include <string>

namespace sim::gui {

class GuiError : public std::runtime_error {
public:
    explicit GuiError(const std::string& text, bool fatal = false)
        : std::runtime_error(text), m_fatal(fatal) {}
    bool fatal() const { return m_fatal; }

private:
    bool m_fatal;
};

}  // namespace sim::gui
