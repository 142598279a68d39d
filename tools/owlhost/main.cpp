// owlhost: runs the extension in the headless host.
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "api/provide.h"
#include "scenario/files.h"
#include "scenario/record.h"
#include "scenario/scenario.h"
#include "scenario/shown.h"
#include "scenario/temporary_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: owlhost [--plugin FILE] [--state-dir DIR] [--host-version N] [--no-gui] [--login NAME] [--json]\n"
    "               [--without NAME]... COMMAND ...\n"
    "  actions          the registered actions: number, ID, name, kind, state (TAB-separated)\n"
    "  menu [MENU-ID]   the menu the host would show (\"Main extensions\" by default)\n"
    "  run FILE|-       run a scenario; with --json, `print` writes one JSON object per line\n"
    "  help             this text (also -h, --help)\n";

// A command line owlhost cannot make sense of: exit status 2, as usage errors have.
struct UsageError {
    std::string problem;
};

fs::path besideThisProgram(const std::string& name) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path(name) : self.parent_path() / name;
}

// `--without NAME`: the host lacks one of its functions, SWELL or the GUI extension.
void without(sim::HostOptions& options, const std::string& name) {
    if (name == "SWELL") {
        options.swell = false;
    } else if (name == "GUI") {
        options.gui = false;
    } else {
        sim::FunctionTable provided;
        sim::provideHostApi(provided);
        if (!provided.find(name.c_str())) {
            throw UsageError{"--without " + owl::shown(name) + ": not a host function, SWELL or GUI"};
        }
        options.withoutFunctions.insert(name);
    }
}

int listActions(const sim::HostOptions& options) {
    for (const std::string& line : owl::actionLines(options)) std::cout << line << "\n";
    return 0;
}

int showMenu(const sim::HostOptions& options, const std::string& menuId) {
    owl::Session session(options, std::cout);
    for (const std::string& line : owl::menuLines(session, menuId)) std::cout << line << "\n";
    return 0;
}

int runFile(const sim::HostOptions& options, const std::string& file, bool json) {
    // Read before the host starts, so a file that cannot be read is reported first.
    const std::string text =
        file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>())
                    : owl::readFileText(file, "scenario");
    owl::Session session(options, std::cout);
    session.json = json;
    std::istringstream in(text);
    owl::runScenario(session, in, file);
    return 0;
}

int run(const std::vector<std::string>& args) {
    sim::HostOptions options;
    options.plugin = besideThisProgram("reaper_Owlbridge-arm64-x86_64.so");
    bool json = false;
    size_t i = 0;
    auto value = [&](const std::string& flag) -> std::string {
        if (i + 1 >= args.size()) throw UsageError{flag + " needs a value"};
        return args[++i];
    };
    for (; i < args.size() && args[i].rfind("-", 0) == 0 && args[i] != "-"; ++i) {
        const std::string& flag = args[i];
        if (flag == "--plugin") {
            options.plugin = value(flag);
        } else if (flag == "--state-dir") {
            options.stateDir = value(flag);
        } else if (flag == "--host-version") {
            const std::string number = value(flag);
            try {
                options.version = owl::toInt(number);
            } catch (const owl::ScenarioError& error) {
                throw UsageError{flag + ": " + error.what()};
            }
        } else if (flag == "--no-gui") {
            options.gui = false;
        } else if (flag == "--without") {
            without(options, value(flag));
        } else if (flag == "--login") {
            options.login = value(flag);
        } else if (flag == "--json") {
            json = true;
        } else if (flag == "--help" || flag == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            throw UsageError{"unknown option " + owl::shown(flag)};
        }
    }
    if (i >= args.size()) throw UsageError{"no command given"};
    const std::string command = args[i];
    const std::vector<std::string> rest(args.begin() + static_cast<long>(i) + 1, args.end());
    if (command == "help") {
        std::cout << kUsage;
        return 0;
    }
    const bool known = command == "actions" || command == "menu" || command == "run";
    if (!known) throw UsageError{"unknown command " + owl::shown(command)};
    if (command == "actions" && !rest.empty()) throw UsageError{"actions takes no arguments"};
    if (command == "menu" && rest.size() > 1) throw UsageError{"menu takes one MENU-ID at most"};
    if (command == "run" && rest.size() != 1)
        throw UsageError{"run takes one FILE (or - for standard input)"};

    std::optional<owl::TemporaryDirectory> temporaryState;
    if (options.stateDir.empty()) {
        temporaryState.emplace("owlhost-state");
        options.stateDir = temporaryState->path();
    } else {
        owl::expectWritableDirectory(options.stateDir, "--state-dir");
    }
    if (command == "actions") return listActions(options);
    if (command == "menu") return showMenu(options, rest.empty() ? "Main extensions" : rest[0]);
    return runFile(options, rest[0], json);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "owlhost: " << error.problem << "\n" << kUsage;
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
