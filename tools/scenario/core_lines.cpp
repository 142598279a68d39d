// Scenario lines that drive the host: actions, timers, restarts, menus, dialog answers and the
// values the extension reads.
#include <cstring>

#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

void action(Session& session, const Args& args) {
    // The count is checked before the arguments are indexed; the other handlers here keep the same
    // order.
    expectArgs(args, 1, 2);
    const int command = session.commandOf(args[0]);
    const int value = args.size() > 1 ? toInt(args[1]) : 0;
    // The host's answer is checked, so a scenario stops at an action nobody handled instead of
    // going on as if it had run.
    if (!session.host().runAction(command, value)) {
        throw ScenarioError("the extension did not handle " + shown(args[0]));
    }
}

// Over nine hours of the host's timers at about 30 ticks a second: more than any session runs, and
// a count a line can run through in a reasonable time.
constexpr int kMostTicks = 1000000;

void tick(Session& session, const Args& args) {
    expectArgs(args, 0, 1);
    const int count = args.empty() ? 1 : toInt(args[0]);
    // 0 is allowed. Without an argument the count is 1 and passes, so the message reads args[0]
    // only when there is one.
    if (count < 0 || count > kMostTicks) {
        throw ScenarioError("a tick count is 0 to " + std::to_string(kMostTicks) + ", not " + args[0]);
    }
    session.host().tick(count);
}

void restart(Session& session, const Args& args) {
    expectArgs(args, 0, 0);
    session.restart();
}

void choose(Session& session, const Args& args) {
    // The menu ID and at least one label; all labels after the ID go to findEntry together.
    expectArgs(args, 2, 16);
    const sim::Menu* menu = session.host().showMenu(args[0]);
    if (!menu) throw ScenarioError("the host shows no menu " + shown(args[0]));
    const sim::MenuEntry* entry = sim::findEntry(*menu, Args(args.begin() + 1, args.end()));
    if (!entry) throw ScenarioError("no such entry in menu " + shown(args[0]));
    if (entry->kind != sim::MenuEntry::Kind::command) throw ScenarioError("the entry is not a command");
    // An entry can be of the command kind and still carry number 0, so this is asked apart from
    // the kind.
    if (entry->command == 0) throw ScenarioError("the entry has no command");
    session.host().runAction(static_cast<int>(entry->command));
}

void answer(Session& session, const Args& args) {
    expectArgs(args, 2, 2);
    if (args[0] == "message") {
        session.host().dialogs.scriptMessageAnswer(toInt(args[1]));
    } else if (args[0] == "input") {
        // --cancel becomes an empty optional, which sets it apart from an empty text. The word
        // itself can therefore not be given as input.
        session.host().dialogs.scriptInput(args[1] == "--cancel" ? std::nullopt
                                                                 : std::optional<std::string>(args[1]));
    } else if (args[0] == "save-as") {
        session.host().dialogs.scriptSaveAs(
            args[1] == "--cancel" ? std::nullopt
                                  : std::optional<std::string>(session.resolve(args[1]).string()));
    } else {
        throw UsageError();
    }
}

void extstate(Session& session, const Args& args) {
    expectArgs(args, 3, 3);
    session.host().extState.set(args[0], args[1], args[2], true);
}

void config(Session& session, const Args& args) {
    expectArgs(args, 2, 2);
    const sim::ConfigAddress target = configNamed(session, args[0]);
    // The variable's size picks its type: the size of a double is written as a double, any other
    // as an int. The text is converted before the copy, so a bad number leaves the variable as it
    // was.
    if (target.size == sizeof(double)) {
        const double value = toNumber(args[1]);
        std::memcpy(target.address, &value, sizeof value);
    } else {
        const int value = toInt(args[1]);
        std::memcpy(target.address, &value, sizeof value);
    }
}

}  // namespace

sim::ConfigAddress configNamed(Session& session, const std::string& name) {
    sim::Host& host = session.host();
    int size = 0;
    // The global preferences are asked first and the current project's settings only when they
    // lack the name, so a name known to both means the global one.
    sim::ConfigAddress target = sim::globalConfig(host.preferences, name);
    // The size callers use is the one in the returned target; the local size only receives what
    // projectConfigOffset reports.
    if (!target.address)
        target = sim::projectConfig(host.currentProject().settings, sim::projectConfigOffset(name, &size));
    if (!target.address) throw ScenarioError("the host has no configuration variable " + shown(name));
    return target;
}

namespace {

// The host's preferences that have no configuration variable the extension could read.
void preference(Session& session, const Args& args) {
    expectArgs(args, 2, 2);
    if (args[0] != "edits-without-selection-at-cursor") throw ScenarioError("no preference " + args[0]);
    // Both words are checked here because the assignment below would take anything but "on" as
    // off.
    if (args[1] != "on" && args[1] != "off") throw ScenarioError("a preference is on or off, not " + args[1]);
    session.host().preferences.editsWithoutSelectionAtCursor = args[1] == "on";
}

}  // namespace

// Enters each handler under the first word of its line, with the forms that line can take. The
// handlers are local to this file, so a new one is reached only through an entry here.
void addCoreLines(LineTable& table) {
    table["action"] = {&action, {"action ID [VALUE]"}};
    table["tick"] = {&tick, {"tick [N]"}};
    table["restart"] = {&restart, {"restart"}};
    table["choose"] = {&choose, {"choose MENU-ID LABEL..."}};
    table["answer"] = {
        &answer,
        {"answer message N", "answer input TEXT", "answer input --cancel", "answer save-as FILE|--cancel"}};
    table["extstate"] = {&extstate, {"extstate SECTION KEY VALUE"}};
    table["config"] = {&config, {"config NAME VALUE"}};
    table["preference"] = {&preference, {"preference edits-without-selection-at-cursor on|off"}};
}

}  // namespace owl
