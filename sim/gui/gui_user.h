// What a user does with the GUI extension's windows, for tests and scenarios: keys, typed text,
// clicks and hovering on widgets where Dear ImGui placed them, the title-bar buttons. Each action
// runs the timer rounds it needs, with 1/30 s of host time before each, as idling does.
#pragma once

#include <stdexcept>
#include <string>

#include "gui/gui_context.h"

namespace sim {

class Host;

class GuiUserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One timer round: host time moves to the next round and the timers run.
void guiRound(Host& host);

// Presses a named key (ReaImGui's number) in the window that has the keyboard: down for
// `heldRounds` rounds, then up for one. A key held past Dear ImGui's repeat delay repeats.
void pressKey(Host& host, int key, int heldRounds = 1);
// Types UTF-8 text into the window that has the keyboard, in one round.
void typeText(Host& host, const std::string& text);
// Clicks (or double-clicks) the widget of the window: TARGET is its label as shown, its ID path, or
// a run of whole segments of that path ("minute"); it must name one widget only.
void click(Host& host, const std::string& window, const std::string& target, bool twice = false);
// Moves the mouse over the widget and lets a round pass (a tooltip shows in it).
void hover(Host& host, const std::string& window, const std::string& target);
// Clicks the window's close button or its collapse button.
void closeWindow(Host& host, const std::string& window);
void collapseWindow(Host& host, const std::string& window);

// The widget TARGET names in the window's latest frame; throws GuiUserError saying why not.
const GuiWidget& widgetOf(Host& host, const std::string& window, const std::string& target);

}  // namespace sim
