// The headless host: loads the extension's library file, hands it the host's functions, and keeps
// the state behind them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "api/function_table.h"
#include "commands/host_commands.h"
#include "gui/gui_standin.h"
#include "host/reaper_types.h"
#include "project/project.h"
#include "state/config_vars.h"
#include "state/console.h"
#include "state/desktop.h"
#include "state/dialogs.h"
#include "state/edit_cursor_moves.h"
#include "state/extstate_store.h"
#include "state/focus.h"
#include "state/host_clock.h"
#include "state/media_files.h"
#include "state/menus.h"
#include "state/plugin_catalogue.h"
#include "state/project_tabs.h"
#include "state/registrations.h"
#include "state/undo_log.h"
#include "state/written_files.h"

namespace sim {

class Library;

struct HostOptions {
    std::filesystem::path plugin;
    std::filesystem::path stateDir;
    int version = REAPER_PLUGIN_VERSION;
    bool gui = true;                     // the GUI extension is installed
    // The GUI extension loads after this one: its entry points are found only once start-up is over.
    bool guiAfterStartup = false;
    // A name of the GUI API that the installed GUI extension refuses, as a version too old for it does.
    std::string guiRefuses;
    std::set<std::string> withoutFunctions;  // host functions this host lacks
    bool swell = true;  // SWELL is there: SWELL_dllMain is handed its function provider
    std::optional<std::string> login;    // the login name the extension sees; "" for no user entry
    // Each undo point keeps the whole project as text; measurements on huge projects turn that off.
    bool keepUndoSnapshots = true;
};

class Host {
public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The host whose functions are being called.
    static Host& current();

    const HostOptions& options() const { return m_options; }
    int startResult() const { return m_startResult; }
    // The record the entry point was called with.
    const reaper_plugin_info_t& record() const { return m_record; }
    // Calls the entry point again with a null record, as the host does when it unloads.
    int callEntryWithoutRecord();

    // Runs a command as the host's action dispatch does; false when nobody handled it.
    bool runAction(int command, int val = 0);
    // Runs a number through Main_OnCommandEx: the extension's own first, else the host's.
    void runCommand(int command, ReaProject* project);
    void tick(int count = 1);
    int toggleState(int command);

    // The menu the host would show, built through the menu hooks; null when it has no such menu.
    const Menu* showMenu(const std::string& menuId);
    // Builds every menu of the main menu afresh, as the host does at start-up and when its menus are
    // rebuilt (the hooks' flag 0); showMenu then only calls them with flag 1.
    void rebuildMenus();

    Project& project(ReaProject* handle = nullptr);
    Project& currentProject() { return *projects[static_cast<size_t>(currentProjectIndex)]; }
    ReaProject* handle(const Project& project) const;

    // The current project as an undo point keeps it (state/undo_snapshot.h); empty when the options
    // say undo points keep no snapshots. Each one taken counts in `snapshotsTaken`.
    std::string snapshot();
    std::string snapshot(const Project& project);  // the same of any open project
    // Puts the current project back as the last undo point kept it and drops that point. Throws
    // std::runtime_error when there is none, it kept no snapshot, or an undo block is open.
    void undoLast();

    void* lookup(const char* name) const;
    void* swellLookup(const char* name) const;
    void countCall(const char* name) { ++calls[name]; }

    // The main window: what GetMainHwnd returns and the plug-in record's hwnd_main.
    HWND mainWindow() { return reinterpret_cast<HWND>(&m_mainWindow); }

    // Checks made after each command; each broken rule is one line in `failures`.
    std::vector<std::string> failures;

    Registrations registrations;
    ExtStateStore extState;
    Console console;
    Dialogs dialogs;
    UndoLog undo;
    HostCommands commands;
    GlobalPreferences preferences;
    MediaFiles media;
    WrittenFiles written;  // the projects and proxies the host saved and rendered (render/)
    MenuPool menuPool;
    GuiStandIn gui;
    Desktop desktop;
    HostClock clock;  // host time: see host_time.h
    PluginCatalogue plugins;
    Focus focus;
    std::vector<std::unique_ptr<Project>> projects;
    int currentProjectIndex = 0;
    ProjectTabs tabs;  // per tab: needs saving, saves, the undo history while not current (host_tabs.h)
    std::map<std::string, long> calls;
    std::map<std::string, long> undocumentedCalls;  // per host function, calls in an undocumented form
    std::vector<EditCursorMove> editCursorMoves;    // every SetEditCurPos, in order
    long snapshotsTaken = 0;
    int preventRefresh = 0;
    int timelineUpdates = 0;
    int arrangeUpdates = 0;
    int trackListAdjustments = 0;
    bool extensionsMenu = false;
    std::map<std::string, std::string> customMenus;  // menu ID -> name
    std::set<std::string> topLevelMenus;             // the custom menus added to the main menu
    std::map<std::string, Menu*> builtMenus;         // menu ID -> the menu as built at flag 0

private:
    friend class CurrentHost;

    void checkAfterCommand(int command, int refreshBefore, int undoBefore);
    std::string openBlocksShown();
    // Around each call into the extension or to a host function from outside: a change made to the
    // project from outside the calls (a test or scenario building it) becomes the state that the next
    // Undo_OnStateChange point goes back to.
    void enter();
    void leave();

    HostOptions m_options;
    FunctionTable m_functions;
    FunctionTable m_swell;
    std::unique_ptr<Library> m_library;
    int m_startResult = 0;
    reaper_plugin_info_t m_record{};
    Host* m_previous = nullptr;
    int m_mainWindow = 0;
    int m_depth = 0;
    const Project* m_leftProject = nullptr;  // the current project when the last outermost call returned
    int m_leftCount = -1;                    // and its state change count then
};

// Makes `host` the current host while the extension is being called.
class CurrentHost {
public:
    explicit CurrentHost(Host& host);
    ~CurrentHost();
    CurrentHost(const CurrentHost&) = delete;
    CurrentHost& operator=(const CurrentHost&) = delete;

private:
    Host& m_host;
    Host* m_previous;
};

}  // namespace sim
