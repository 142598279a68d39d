// The two timecode entry windows: one moves the edit cursor to a typed timecode, the other moves
// the edit cursor and then the selected items there (spotting).
#pragma once

#include "host/imgui_window.h"
#include "timecode/timecode_panel.h"

// Both windows take the keyboard focus on every frame, so that typing always reaches them.
template <class Derived>
class TimecodeWindow : public ImGuiWindow<Derived> {
protected:
    TimecodeWindow() : m_panel(this->context()) {}

    void beforeBegin() override { ImGui::SetNextWindowFocus(this->context()); }
    void draw() override {
        if (!m_panel.draw(this->context(), Derived::kSpot)) this->close();
    }

private:
    TimecodePanel m_panel;
};

class GoToTimecodeWindow : public TimecodeWindow<GoToTimecodeWindow> {
public:
    static constexpr bool kSpot = false;
    static const WindowSpec& spec();
};

class SpotToTimecodeWindow : public TimecodeWindow<SpotToTimecodeWindow> {
public:
    static constexpr bool kSpot = true;
    static const WindowSpec& spec();
};
