// Scenario lines for the GUI extension's windows: `gui key|type|click|double-click|hover|close|
// collapse|screenshot|fail`, and the printers `print windows`, `print widgets WINDOW`, `print tooltip`.
#include <cmath>

#include "gui/gui_translation.h"
#include "gui/gui_user.h"
#include "gui/raster_window.h"
#include "host_time.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

// A key held down for a while: its rounds at 30 per second, at least one.
int heldRounds(const std::map<std::string, std::string>& keys) {
    auto hold = keys.find("hold");
    if (hold == keys.end()) return 1;
    const double seconds = toNumber(hold->second);
    if (!(seconds > 0) || seconds > 60)
        throw ScenarioError("hold is a time of more than 0 and at most 60 seconds");
    return std::max(1, static_cast<int>(std::lround(seconds * sim::HostClock::kTimerRoundsPerSecond)));
}

void key(Session& session, const Args& args) {
    expectArgs(args, 1, 2);
    const auto named = sim::gui::keyNamed(args[0]);
    if (!named) throw ScenarioError("no such key: " + shown(args[0]) + " (a ReaImGui key name without Key_)");
    const auto keys = keyValues(args, 1);
    rejectUnknown(keys, {"hold"});
    sim::pressKey(session.host(), *named, heldRounds(keys));
}

void gui(Session& session, const Args& args) {
    if (args.empty()) throw UsageError();
    const std::string& what = args[0];
    const Args rest(args.begin() + 1, args.end());
    sim::Host& host = session.host();
    try {
        if (what == "key") {
            key(session, rest);
        } else if (what == "type") {
            expectArgs(rest, 1, 1);
            sim::typeText(host, rest[0]);
        } else if (what == "click" || what == "double-click" || what == "hover") {
            expectArgs(rest, 2, 2);
            if (what == "hover") {
                sim::hover(host, rest[0], rest[1]);
            } else {
                sim::click(host, rest[0], rest[1], what == "double-click");
            }
        } else if (what == "close" || what == "collapse") {
            expectArgs(rest, 1, 1);
            if (what == "close") {
                sim::closeWindow(host, rest[0]);
            } else {
                sim::collapseWindow(host, rest[0]);
            }
        } else if (what == "screenshot") {
            expectArgs(rest, 2, 2);
            sim::screenshot(host, rest[0], session.resolve(rest[1]));
        } else if (what == "fail") {
            expectArgs(rest, 1, 1);
            host.gui.failNext(rest[0]);
        } else {
            throw UsageError();
        }
    } catch (const sim::GuiUserError& error) {
        throw ScenarioError(error.what());
    }
}

void printWindows(Session& session, const Args& args) {
    expectArgs(args, 0, 0);
    for (const auto& context : session.host().gui.contexts()) {
        for (const sim::GuiWindow& w : context->windows()) {
            session.print(
                Record()
                    .text("title", w.title)
                    .integer("x", std::lround(w.x))
                    .integer("y", std::lround(w.y))
                    .integer("width", std::lround(w.width))
                    .integer("height", std::lround(w.height))
                    .integer("focused", w.focused && session.host().gui.foreground() == context.get())
                    .integer("collapsed", w.collapsed));
        }
    }
}

void printWidgets(Session& session, const Args& args) {
    expectArgs(args, 1, 1);
    auto found = session.host().gui.window(args[0]);
    if (!found) throw ScenarioError("no window titled " + shown(args[0]) + " is open");
    for (const sim::GuiWidget& w : found->context->widgets()) {
        if (w.window != args[0]) continue;
        session.print(Record()
                          .text("id", w.id)
                          .text("kind", w.kind)
                          .text("label", w.label)
                          .integer("enabled", w.enabled)
                          .text("value", w.value));
    }
}

void printTooltip(Session& session, const Args& args) {
    expectArgs(args, 0, 0);
    for (const auto& context : session.host().gui.contexts()) {
        if (!context->alive()) continue;
        for (const std::string& text : context->tooltips()) session.print(Record().text("text", text));
    }
}

}  // namespace

void addGuiLines(LineTable& table) {
    table["gui"] = {&gui,
                    {"gui key KEY [hold=SECONDS]", "gui type TEXT", "gui click WINDOW TARGET",
                     "gui double-click WINDOW TARGET", "gui hover WINDOW TARGET", "gui close WINDOW",
                     "gui collapse WINDOW", "gui screenshot WINDOW FILE", "gui fail FUNCTION"}};
}

void addGuiPrinters(PrintTable& table) {
    table["windows"] = {&printWindows, {"print windows"}};
    table["widgets"] = {&printWidgets, {"print widgets WINDOW"}};
    table["tooltip"] = {&printTooltip, {"print tooltip"}};
}

}  // namespace owl
