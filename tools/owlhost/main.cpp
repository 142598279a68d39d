// owlhost: runs the extension in the headless host.
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "api/provide.h"
#include "owlbridge_version.h"
#include "owlhost/library_version.h"
#include "scenario/files.h"
#include "scenario/record.h"
#include "scenario/reference.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"
#include "scenario/temporary_dir.h"

namespace fs = std::filesystem;

namespace {

// A command line owlhost cannot make sense of: exit status 2, as usage errors have.
struct UsageError {
    // main prints this after the program's name and follows it with the usage text.
    std::string problem;
};

// What the options have set so far. run fills it from left to right and then hands it to the
// command.
struct Invocation {
    sim::HostOptions options;
    bool json = false;
    std::string immediate;  // "help" or "version": answered at once, whatever follows
};

// `--without NAME`: the host lacks one of its functions, SWELL or the GUI extension.
void without(sim::HostOptions& options, const std::string& name) {
    // These two names are switches of their own and are settled before the host's function table
    // is asked.
    if (name == "SWELL") {
        options.swell = false;
    } else if (name == "GUI") {
        options.gui = false;
    } else {
        // Filled only to look the name up, so that a misspelt function is reported as a usage
        // error.
        sim::FunctionTable provided;
        sim::provideHostApi(provided);
        if (!provided.find(name.c_str())) {
            throw UsageError{"--without " + owl::shown(name) + ": not a host function, SWELL or GUI"};
        }
        options.withoutFunctions.insert(name);
    }
}

// The options, in the order the usage shows them; the help and the parser both read this table.
struct Option {
    const char* flag;
    // With null here the flag stands alone and apply gets an empty string.
    const char* value;  // what the option takes, null for none
    const char* what;
    // A plain function pointer, so the lambdas in the table capture nothing and pass their results
    // on through the Invocation.
    void (*apply)(Invocation&, const std::string& value);
};

const Option kOptions[] = {
    {"--plugin", "FILE", "the extension library (default: the one beside owlhost)",
     [](Invocation& in, const std::string& value) { in.options.plugin = value; }},
    {"--state-dir", "DIR", "the host's state directory, made when missing (default: a temporary one)",
     [](Invocation& in, const std::string& value) { in.options.stateDir = value; }},
    {"--host-version", "N", "the interface version in the plug-in record (default 526)",
     [](Invocation& in, const std::string& value) {
         // A bad number here is a mistake in the command line, so the ScenarioError is turned into
         // a UsageError: exit status 2 with the usage text, where main would otherwise answer 1.
         try {
             in.options.version = owl::toInt(value);
         } catch (const owl::ScenarioError& error) {
             throw UsageError{std::string("--host-version: ") + error.what()};
         }
     }},
    {"--no-gui", nullptr, "the GUI extension is not installed",
     [](Invocation& in, const std::string&) { in.options.gui = false; }},
    {"--login", "NAME", "the login name the extension sees (\"\": the user database has none)",
     [](Invocation& in, const std::string& value) { in.options.login = value; }},
    {"--json", nullptr, "`print` writes one JSON object per line",
     [](Invocation& in, const std::string&) { in.json = true; }},
    {"--without", "NAME",
     "the host lacks NAME: one of its functions (Undo_EndBlock, ...), SWELL or GUI (repeatable)",
     [](Invocation& in, const std::string& value) { without(in.options, value); }},
    {"--version", nullptr, "the same as the command version",
     [](Invocation& in, const std::string&) { in.immediate = "version"; }},
    {"--help", nullptr, "the same as the command help (also -h)",
     [](Invocation& in, const std::string&) { in.immediate = "help"; }},
};

const Option* optionNamed(const std::string& flag) {
    for (const Option& option : kOptions) {
        if (flag == option.flag) return &option;
    }
    // -h has no row of its own and is looked up as --help. The recursion ends there, because the
    // table has that flag.
    return flag == "-h" ? optionNamed("--help") : nullptr;
}

int listActions(Invocation& in, const std::vector<std::string>& args) {
    // The command's fits check has let through nothing but --markdown, so an argument here can
    // only be that.
    const bool markdown = !args.empty();
    const std::vector<std::string> lines =
        markdown ? owl::actionsReference(in.options) : owl::actionLines(in.options);
    for (const std::string& line : lines) std::cout << line << "\n";
    return 0;
}

int showMenu(Invocation& in, const std::vector<std::string>& args) {
    const bool markdown = !args.empty() && args[0] == "--markdown";
    // Skips the flag when it is there: `menu --markdown ZAV` and `menu ZAV` both name ZAV, and
    // without a name the default menu is taken.
    const size_t first = markdown ? 1 : 0;
    const std::string menuId = args.size() > first ? args[first] : "Main extensions";
    if (markdown) {
        for (const std::string& line : owl::menuReference(in.options, menuId)) std::cout << line << "\n";
        return 0;
    }
    // The plain listing needs a running session; menuReference is given the options instead, so
    // the Markdown branch returns before one is opened.
    owl::Session session(in.options, std::cout);
    for (const std::string& line : owl::menuLines(session, menuId)) std::cout << line << "\n";
    return 0;
}

int runFile(Invocation& in, const std::vector<std::string>& args) {
    // Indexing is sound because fits demands exactly one argument for this command.
    const std::string& file = args[0];
    // Read before the host starts, so a file that cannot be read is reported first.
    const std::string text =
        file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>())
                    : owl::readFileText(file, "scenario");
    owl::Session session(in.options, std::cout);
    session.json = in.json;
    std::istringstream lines(text);
    owl::runScenario(session, lines, file);
    return 0;
}

int showVersion(Invocation& in, const std::vector<std::string>&);
// kCommands holds the address of showHelp, and showHelp reads kCommands through usage(), so the
// function has to be declared ahead of the table.
int showHelp(Invocation& in, const std::vector<std::string>&);

// The commands, in the order the usage shows them.
struct Command {
    const char* name;
    const char* args;  // as the usage shows them
    const char* what;
    // Asked before run is called, so the command functions can index their arguments without
    // counting them again.
    bool (*fits)(const std::vector<std::string>& args);
    const char* misfit;  // the problem named when the arguments do not fit
    int (*run)(Invocation&, const std::vector<std::string>& args);
    // When false, the command is run before a state directory is chosen or checked, so version and
    // help work without one.
    bool startsHost;
};

const Command kCommands[] = {
    {"actions", "[--markdown]",
     "the registered actions, TAB-separated: number, ID, name, kind, state (--markdown: docs/actions.md)",
     [](const std::vector<std::string>& args) {
         return args.empty() || (args.size() == 1 && args[0] == "--markdown");
     },
     "actions takes no arguments but --markdown", &listActions, true},
    {"menu", "[--markdown] [MENU-ID]",
     "the menu the host would show (\"Main extensions\" by default; --markdown: as docs/options-menu.md)",
     [](const std::vector<std::string>& args) {
         // The flag counts only in first place. `--markdown ZAV` gives flags 1 and a limit of 2,
         // so it fits; `ZAV --markdown` gives flags 0 and a limit of 1, so it is refused.
         const size_t flags = !args.empty() && args[0] == "--markdown" ? 1 : 0;
         return args.size() <= flags + 1;
     },
     "menu takes one MENU-ID at most", &showMenu, true},
    {"run", "FILE|-", "run a scenario; with --json, `print` writes one JSON object per line",
     [](const std::vector<std::string>& args) { return args.size() == 1; },
     "run takes one FILE (or - for standard input)", &runFile, true},
    {"version", "", "owlhost's version and that of the extension library it loads",
     [](const std::vector<std::string>& args) { return args.empty(); }, "version takes no arguments",
     &showVersion, false},
    {"help", "", "this text with the lines of a scenario (also -h, --help)",
     [](const std::vector<std::string>& args) { return args.empty(); }, "help takes no arguments", &showHelp,
     false},
};

const Command* commandNamed(const std::string& name) {
    for (const Command& command : kCommands) {
        if (name == command.name) return &command;
    }
    return nullptr;
}

std::string padded(std::string text, size_t width) {
    // Longer texts are left whole. The space is added after the padding, so a text that fills the
    // width still stands apart from its description, and a shorter one takes width + 1 columns.
    if (text.size() < width) text.resize(width, ' ');
    return text + " ";
}

// The synopsis, the commands and the options; the help adds the scenario lines.
std::string usage() {
    std::string text = "usage: owlhost [OPTION]... COMMAND ...\ncommands:\n";
    for (const Command& command : kCommands) {
        // The space before the arguments is left out for a command whose args string is empty.
        text += "  " + padded(std::string(command.name) + (*command.args ? " " : "") + command.args, 28) +
                command.what + "\n";
    }
    text += "options:\n";
    for (const Option& option : kOptions) {
        text += "  " +
                padded(std::string(option.flag) + (option.value ? std::string(" ") + option.value : ""), 28) +
                option.what + "\n";
    }
    return text;
}

int showHelp(Invocation&, const std::vector<std::string>&) {
    std::cout << usage() << "scenario lines (see docs/scenarios.md):\n";
    for (const std::string& form : owl::lineForms()) std::cout << "  " << form << "\n";
    return 0;
}

int showVersion(Invocation& in, const std::vector<std::string>&) {
    // Read before anything is printed, so a library that cannot be read leaves standard output
    // empty and only the error appears.
    const std::string library = owl::libraryVersion(in.options.plugin);
    std::cout << "owlhost " << OB_VERSION << "\n";
    std::cout << "library " << in.options.plugin.string() << ": " << library << "\n";
    return 0;
}

fs::path besideThisProgram(const std::string& name) {
    std::error_code error;
    // On Linux this link leads to the running program, so the library is found whatever the
    // working directory is. Where the link cannot be read, the bare name is returned.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path(name) : self.parent_path() / name;
}

int run(const std::vector<std::string>& args) {
    Invocation in;
    // Set before the options are read, so that --plugin replaces it.
    in.options.plugin = besideThisProgram("reaper_Owlbridge-arm64-x86_64.so");
    size_t i = 0;
    // Options end at the first argument without a leading dash, or at a lone "-". What follows the
    // command's name belongs to the command: in `run --json FILE` the command gets two arguments
    // and refuses them.
    for (; i < args.size() && args[i].rfind("-", 0) == 0 && args[i] != "-"; ++i) {
        const Option* option = optionNamed(args[i]);
        if (!option) throw UsageError{"unknown option " + owl::shown(args[i])};
        std::string value;
        if (option->value) {
            if (i + 1 >= args.size()) throw UsageError{std::string(option->flag) + " needs a value"};
            // Taken as it stands, even when it is empty or begins with a dash. Stepping i here
            // keeps the loop from reading the value as an option.
            value = args[++i];
        }
        option->apply(in, value);
        // Answered inside the loop, so only the options to the left count: `--plugin FILE
        // --version` reports FILE, while `--version --plugin FILE` reports the default library.
        if (!in.immediate.empty()) return commandNamed(in.immediate)->run(in, {});
    }
    if (i >= args.size()) throw UsageError{"no command given"};
    const Command* command = commandNamed(args[i]);
    if (!command) throw UsageError{"unknown command " + owl::shown(args[i])};
    const std::vector<std::string> rest(args.begin() + static_cast<long>(i) + 1, args.end());
    if (!command->fits(rest)) throw UsageError{command->misfit};
    if (!command->startsHost) return command->run(in, rest);

    // Declared outside the if so that the directory object still exists while the command runs;
    // the host's state path refers to it.
    std::optional<owl::TemporaryDirectory> temporaryState;
    if (in.options.stateDir.empty()) {
        temporaryState.emplace("owlhost-state");
        in.options.stateDir = temporaryState->path();
    } else {
        owl::expectWritableDirectory(in.options.stateDir, "--state-dir");
    }
    return command->run(in, rest);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        // UsageError has no base class, so the std::exception handler below would not catch it. It
        // is also the one error that prints the usage.
        std::cerr << "owlhost: " << error.problem << "\n" << usage();
        return 2;
    } catch (const owl::ScenarioError& error) {
        std::cerr << "owlhost: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        // The headless host's own text (a library that does not load), which may quote input whole.
        std::cerr << "owlhost: " << owl::shown(error.what(), owl::kShownMessage) << "\n";
        return 1;
    }
}
