// `print`: what the host holds, one line per thing.
#include <cstring>

#include "scenario/record.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"

namespace owl {

namespace {

// A state of -1 gives no line here, so the output lists just the registered actions that report a
// state; `print toggle ID` prints -1 as well.
void printToggles(Session& session, const Args&) {
    sim::Host& host = session.host();
    for (const sim::RegisteredAction& action : host.registrations.actions()) {
        const int state = host.toggleState(action.command);
        if (state != -1) session.print(Record(action.idString).integer("state", state));
    }
}

void printToggle(Session& session, const Args& args) {
    expectArgs(args, 1, 1, "print toggle ID");
    // rfind with position 0 looks at the start of the word alone, so this strips one leading
    // underscore: `_MY_ACTION` is printed as `MY_ACTION`. The lookup on the next line still gets
    // the word as written.
    const std::string id = args[0].rfind('_', 0) == 0 ? args[0].substr(1) : args[0];
    const int state = session.host().toggleState(session.commandOf(args[0]));
    session.print(Record(id).integer("state", state));
}

void printExtState(Session& session, const Args& args) {
    expectArgs(args, 0, 1, "print extstate [SECTION]");
    for (const auto& [key, value] : session.host().extState.values()) {
        // The section must match in full. A section without values prints nothing and is no error.
        if (!args.empty() && key.first != args[0]) continue;
        session.print(Record()
                          .text("section", key.first)
                          .text("key", key.second)
                          .text("value", value.text)
                          .integer("persist", value.persist));
    }
}

void printUndo(Session& session, const Args&) {
    for (const sim::UndoPoint& point : session.host().undo.points()) {
        session.print(Record().text("text", point.text).integer("flags", point.flags));
    }
}

// Prints the commands logged since the previous `print commands`. The session keeps the count
// already shown: with 5 in the log and 3 printed, the entries at index 3 and 4 come out.
void printCommands(Session& session, const Args&) {
    const auto& log = session.host().commands.log();
    for (size_t i = session.commandsPrinted; i < log.size(); ++i) {
        session.print(Record().integer("command", log[i].command));
    }
    // Moved on after the loop, as the loop starts from the old count.
    session.commandsPrinted = log.size();
}

void printConsole(Session& session, const Args&) {
    const std::string& text = session.host().console.text;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack its newline and then runs to the end of the text. "a\n\nb" prints
        // a, an empty line and b, while a newline at the very end adds no empty line.
        if (end == std::string::npos) end = text.size();
        session.print(Record().text("text", text.substr(start, end - start)));
        start = end + 1;
    }
}

void printMessages(Session& session, const Args&) {
    for (const sim::DialogRecord& dialog : session.host().dialogs.log()) {
        Record record;
        record.text("kind", dialog.kind).text("title", dialog.title).text("text", dialog.text);
        // These two kinds have a text answer. The other kinds keep a number as text, which
        // std::stoi turns back and throws on if it doesn't start with one.
        if (dialog.kind == "input" || dialog.kind == "save-as") {
            record.text("defaults", dialog.defaults).text("answer", dialog.answer);
        } else {
            record.integer("type", dialog.type).integer("answer", std::stoi(dialog.answer));
        }
        session.print(record);
    }
}

void printMenu(Session& session, const Args& args) {
    expectArgs(args, 0, 1, "print menu [MENU-ID]");
    for (const std::string& line : menuLines(session, args.empty() ? "Main extensions" : args[0])) {
        session.printLine(line);
    }
}

void printCalls(Session& session, const Args&) {
    for (const auto& [name, count] : session.host().calls) {
        session.print(Record().text("name", name).integer("count", count));
    }
}

const PrintTable& printers() {
    // Built on the first `print` and kept for the rest of the run. A new group of printers has to
    // be called here to be found.
    static const PrintTable table = [] {
        PrintTable printers;
        addCorePrinters(printers);
        addProjectPrinters(printers);
        addFilePrinters(printers);
        addHostTimePrinters(printers);
        addTabPrinters(printers);
        addFxPrinters(printers);
        addMediaPrinters(printers);
        addMarkerPrinters(printers);
        addRenderPrinters(printers);
        addMasterPrinters(printers);
        addGuiPrinters(printers);
        return printers;
    }();
    return table;
}

void printConfig(Session& session, const Args& args) {
    expectArgs(args, 1, 1, "print config NAME");
    const sim::ConfigAddress found = configNamed(session, args[0]);
    Record record;
    record.text("name", args[0]);
    // The size alone decides the type read: that of a double means a double, any other an int.
    if (found.size == sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, found.address, sizeof value);
        record.number("value", value);
    } else {
        int value = 0;
        std::memcpy(&value, found.address, sizeof value);
        record.integer("value", value);
    }
    session.print(record);
}

void print(Session& session, const Args& args) {
    if (args.empty()) throw ScenarioError("print what?");
    auto printer = printers().find(args[0]);
    if (printer == printers().end()) throw ScenarioError("cannot print " + shown(args[0]));
    // The printer gets the words after its own name, so its expectArgs counts those: `print toggle
    // ID` hands over one word.
    printer->second(session, Args(args.begin() + 1, args.end()));
}

}  // namespace

// Throws when the host returns no menu, so callers get the lines of a menu that exists, possibly
// none.
std::vector<std::string> menuLines(Session& session, const std::string& menuId) {
    const sim::Menu* menu = session.host().showMenu(menuId);
    if (!menu) throw ScenarioError("the host shows no menu " + shown(menuId));
    return sim::describeMenu(*menu);
}

void addCorePrinters(PrintTable& table) {
    table["toggles"] = &printToggles;
    table["toggle"] = &printToggle;
    table["extstate"] = &printExtState;
    table["undo"] = &printUndo;
    table["commands"] = &printCommands;
    table["console"] = &printConsole;
    table["messages"] = &printMessages;
    table["menu"] = &printMenu;
    table["calls"] = &printCalls;
    table["config"] = &printConfig;
}

void addPrintLines(LineTable& table) {
    table["print"] = &print;
}

}  // namespace owl
