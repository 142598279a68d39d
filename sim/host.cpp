/*
 * Runs an extension library inside a simulated host, from loading through commands, timer rounds
 * and menus to unloading. The constructor fills the function tables, loads the library, calls its
 * entry points and builds the menus; the destructor takes the library down again while the host is
 * still current. Callbacks from the extension carry no host, so they find it through g_current,
 * which a CurrentHost scope sets and puts back. The outermost scope also marks where control
 * enters and leaves the host, which is how project changes made in between are noticed and kept
 * out of the next undo point.
 */
#include "host.h"

#include <cstring>
#include <stdexcept>

#include "api/provide.h"
#include "host/swell_types.h"
#include "host_tabs.h"
#include "loader/library.h"
#include "login.h"
#include "projectfile/project_file.h"
#include "state/undo_scope.h"
#include "state/undo_snapshot.h"

namespace sim {

namespace {

// Null while no host runs. Scopes and hosts each remember the value they replaced, so they have to
// end in the reverse order of their start.
Host* g_current = nullptr;

// The lookups answer null with no host running rather than throw into the extension.
void* hostGetFunc(const char* name) { return name && g_current ? g_current->lookup(name) : nullptr; }

// A null name asks for the API version, which comes back as a number in the pointer, not as an
// address to follow.
void* swellGetFunc(const char* name) {
    if (!name) return reinterpret_cast<void*>(swell::API_VERSION);
    return g_current ? g_current->swellLookup(name) : nullptr;
}

template <class Fn>
Fn symbolAs(const Library& library, const char* name) {
    // The bytes are copied because C++ supports a cast from an object pointer to a function
    // pointer only conditionally.
    void* address = library.symbol(name);
    Fn fn = nullptr;
    std::memcpy(&fn, &address, sizeof fn);
    return fn;
}

using EntryPoint = int (*)(REAPER_PLUGIN_HINSTANCE, reaper_plugin_info_t*);
using SwellEntryPoint = int (*)(HINSTANCE, DWORD, void*);

// Declared ahead because the constructor puts its address into the plugin record.
int hostRegister(const char* name, void* info);

constexpr const char* kExtensionsMenu = "Main extensions";

bool inMainMenu(const Host& host, const std::string& menuId) {
    return menuId == kExtensionsMenu ? host.extensionsMenu : host.topLevelMenus.count(menuId) != 0;
}

// The hooks fill a new menu with what they decide now; the host keeps it until menus are rebuilt.
Menu* buildMenu(Host& host, const std::string& menuId) {
    // The loop runs over a copy of the hooks, so a hook that registers or removes hooks does not
    // disturb it. The 0 asks for filling a new menu; showMenu passes 1 before showing one.
    Menu* root = host.menuPool.create();
    for (HookCustomMenu hook : std::vector<HookCustomMenu>(host.registrations.menuHooks)) {
        hook(menuId.c_str(), root, 0);
    }
    host.builtMenus[menuId] = root;
    return root;
}

void buildMainMenus(Host& host) {
    // Clearing first also drops menus whose id has since left the main menu.
    host.builtMenus.clear();
    if (host.extensionsMenu) buildMenu(host, kExtensionsMenu);
    for (const std::string& menuId : std::set<std::string>(host.topLevelMenus)) buildMenu(host, menuId);
}

// Check marks are the host's: each command entry shows its action's toggle state as it is now.
void markToggles(Host& host, Menu& menu) {
    for (MenuEntry& entry : menu.entries) {
        if (entry.kind == MenuEntry::Kind::command) {
            // Only state 1 is checked; 0 (off) and -1 (no toggle state) both clear the mark.
            entry.checked = host.toggleState(static_cast<int>(entry.command)) == 1;
        }
        if (entry.submenu) markToggles(host, *entry.submenu);
    }
}

}  // namespace

// Throws through Host::current() when no host runs, while the failure reports below do nothing
// then.
void countCall(const char* name) { Host::current().countCall(name); }

void hostFunctionFailed(const char* name, const char* what) {
    if (g_current) g_current->failures.push_back(std::string(name) + " failed: " + what);
}

void undocumentedCall(const char* name, const char* form) {
    if (!g_current) return;
    ++g_current->undocumentedCalls[name];
    g_current->failures.push_back(std::string(name) + " called with " + form +
                                  ", which the host does not document");
}

void deletedObjectUsed() {
    if (g_current) g_current->failures.push_back("the extension used a handle of a deleted object");
}

// The old host is saved before g_current changes, and this one is current by the time enter() may
// take a snapshot. The destructor goes the opposite way.
CurrentHost::CurrentHost(Host& host) : m_host(host), m_previous(g_current) {
    g_current = &host;
    m_host.enter();
}

CurrentHost::~CurrentHost() {
    m_host.leave();
    g_current = m_previous;
}

Host& Host::current() {
    if (!g_current) throw std::logic_error("a host function was called with no host running");
    return *g_current;
}

Host::Host(HostOptions options)
    : extState(options.stateDir / "reaper-extstate.ini"), m_options(std::move(options)) {
    m_previous = g_current;
    g_current = this;
    setLoginOverride(m_options.login);
    try {
        projects.push_back(std::make_unique<Project>());

        provideHostApi(m_functions);
        for (const std::string& name : m_options.withoutFunctions) m_functions.remove(name);
        // With guiAfterStartup the GUI functions are added only once the entry point has returned,
        // so an extension looking them up during its start does not find them.
        if (m_options.gui && !m_options.guiAfterStartup) provideGuiApi(m_functions);
        provideSwellApi(m_swell);

        m_library = std::make_unique<Library>(m_options.plugin);
        auto swellMain = symbolAs<SwellEntryPoint>(*m_library, "SWELL_dllMain");
        auto entry = symbolAs<EntryPoint>(*m_library, "ReaperPluginEntry");
        if (!entry) throw std::runtime_error(m_options.plugin.string() + " has no ReaperPluginEntry");
        // SWELL_dllMain is optional. It runs before the plugin's entry point so that the extension
        // has its SWELL functions by then; a result of 0 is a refusal.
        if (swellMain &&
            swellMain(m_library->handle(), swell::DLL_PROCESS_ATTACH,
                      m_options.swell ? asAddress(&swellGetFunc) : nullptr) == 0) {
            throw std::runtime_error(m_options.plugin.string() + " refused to attach");
        }
        // The record is a member, so the pointer given to the extension stays valid as long as the
        // host lives.
        m_record = reaper_plugin_info_t{m_options.version, mainWindow(), &hostRegister, &hostGetFunc};
        m_startResult = entry(m_library->handle(), &m_record);
        if (m_options.gui && m_options.guiAfterStartup) provideGuiApi(m_functions);
        // The host builds its menus once every extension has loaded; one that refused to load has
        // no part in them.
        if (m_startResult != 0) buildMainMenus(*this);
    } catch (...) {
        // The host that was current before, with its login, is current again.
        g_current = m_previous;
        // The destructor does not run for a constructor that throws, so both globals are put back
        // here.
        setLoginOverride(m_previous ? m_previous->options().login : std::nullopt);
        throw;
    }
}

Host::~Host() {
    {
        CurrentHost scope(*this);
        // Unloading order matters: the entry point with a null record first, then the SWELL
        // detach, then the library itself, all with this host current so that calls back from the
        // extension still find it.
        callEntryWithoutRecord();
        if (auto swellMain = symbolAs<SwellEntryPoint>(*m_library, "SWELL_dllMain")) {
            swellMain(m_library->handle(), swell::DLL_PROCESS_DETACH, nullptr);
        }
        m_library.reset();
    }
    // After the scope, which would make this host current again.
    setLoginOverride(std::nullopt);
    g_current = m_previous == this ? nullptr : m_previous;
}

int Host::callEntryWithoutRecord() {
    CurrentHost scope(*this);
    auto entry = symbolAs<EntryPoint>(*m_library, "ReaperPluginEntry");
    return entry(m_library->handle(), nullptr);
}

std::string Host::snapshot() {
    return snapshot(currentProject());
}

std::string Host::snapshot(const Project& project) {
    // With snapshots off the text is empty, and undoLast refuses a point whose snapshot is empty.
    if (!m_options.keepUndoSnapshots) return {};
    ++snapshotsTaken;
    return undoSnapshot(project, projectfile::projectText(project));
}

void Host::undoLast() {
    if (undo.depth() != 0) throw std::runtime_error("cannot undo while an undo block is open");
    if (undo.points().empty()) throw std::runtime_error("nothing to undo");
    const UndoPoint& last = undo.points().back();
    if (last.before.empty()) throw std::runtime_error("the undo point \"" + last.text + "\" kept no snapshot");
    Project& project = currentProject();
    // Kept aside because loading the text may change the project's file, which an undo must not
    // do.
    const std::string file = project.file;
    // Only what the point's flags name goes back; the rest of the project stays as it is now.
    const std::string restored =
        last.flags == undo_state::all ? last.before : undoneSnapshot(last.before, snapshot(), last.flags);
    // Read into the objects the project holds: those the snapshot names again stay, with their handles.
    projectfile::loadProjectText(project, snapshotProjectText(restored));
    restoreRazorEdits(project, restored);
    media.applyTo(project);
    project.file = file;
    // The restored text becomes the state the next undo point starts from, and the undone point
    // goes.
    undo.settle(restored);
    undo.dropLast();
    // Noted as leave() does, so that the next enter() does not take the undo itself for a change
    // made from outside.
    m_leftProject = &project;
    m_leftCount = project.stateChangeCount;
}

// Only the outermost scope compares. If leave() noted change count 12 and the project now stands
// at 14, it was edited in between, and a fresh snapshot is settled so that the next undo point
// does not include those edits. The depth is counted even with snapshots off, which keeps leave()
// balanced.
void Host::enter() {
    if (m_depth++ != 0 || !m_options.keepUndoSnapshots) return;
    const Project& project = currentProject();
    if (&project != m_leftProject || project.stateChangeCount != m_leftCount) undo.settle(snapshot());
}

void Host::leave() {
    if (--m_depth != 0) return;
    m_leftProject = &currentProject();
    m_leftCount = m_leftProject->stateChangeCount;
}

void* Host::lookup(const char* name) const { return m_functions.find(name); }
void* Host::swellLookup(const char* name) const { return m_swell.find(name); }

bool Host::runAction(int command, int val) {
    CurrentHost scope(*this);
    if (!registrations.mainAction(command)) {
        // The host's own numbers lie below the extension's; a number in neither is nobody's.
        if (command <= 0 || command >= Registrations::kFirstCommand) return false;
        commands.run(*this, currentProject(), command);
        return true;
    }
    // Measured before the hooks run, so only what this command changes is held against it.
    const int refreshBefore = preventRefresh;
    const int undoBefore = openUndoBlocks(*this);
    bool handled = false;
    for (HookCommand2 hook : std::vector<HookCommand2>(registrations.commandHooks)) {
        // The first hook that takes the command ends the search; if none does, the result is
        // false.
        if (hook(mainSectionInfo(), command, val, -1, 0, nullptr)) {
            handled = true;
            break;
        }
    }
    checkAfterCommand(command, refreshBefore, undoBefore);
    return handled;
}

// Unlike runAction, it opens no scope, makes no balance check and drops the hooks' answer. Inside
// a runAction or tick, the check made there covers it too.
void Host::runCommand(int command, ReaProject* handle) {
    Project& target = project(handle);
    if (!registrations.mainAction(command)) {
        commands.run(*this, target, command);
        return;
    }
    commands.logRun(target, command);
    for (HookCommand2 hook : std::vector<HookCommand2>(registrations.commandHooks)) {
        if (hook(mainSectionInfo(), command, 0, -1, 0, nullptr)) break;
    }
}

void Host::tick(int count) {
    CurrentHost scope(*this);
    for (int i = 0; i < count; ++i) {
        // Measured anew each round, so an undo block left open in round 1 is not reported again in
        // round 2.
        const int refreshBefore = preventRefresh;
        const int undoBefore = openUndoBlocks(*this);
        // A copy, so a timer added during a round first runs in the next one.
        for (TimerCallback timer : std::vector<TimerCallback>(registrations.timers())) {
            // A timer removed earlier in this tick is not called any more.
            if (registrations.timerRunning(timer)) timer();
        }
        gui.endRound();
        checkAfterCommand(0, refreshBefore, undoBefore);
    }
}

int Host::toggleState(int command) {
    CurrentHost scope(*this);
    if (registrations.mainAction(command)) {
        for (ToggleActionCallback_t callback : registrations.toggleCallbacks) {
            // -1 means the command is not this callback's, so the next is asked: answers of -1, 0,
            // 1 give 0.
            const int state = callback(command);
            if (state != -1) return state;
        }
        return -1;
    }
    return commands.toggleState(command);
}

const Menu* Host::showMenu(const std::string& menuId) {
    CurrentHost scope(*this);
    if (!inMainMenu(*this, menuId)) return nullptr;
    // A menu the extension added after start-up is built when the host first shows it.
    auto built = builtMenus.find(menuId);
    Menu* root = built != builtMenus.end() ? built->second : buildMenu(*this, menuId);
    for (HookCustomMenu hook : std::vector<HookCustomMenu>(registrations.menuHooks)) {
        hook(menuId.c_str(), root, 1);
    }
    // Marks come after the hooks, so entries they have just added or changed are covered too.
    markToggles(*this, *root);
    return root;
}

void Host::rebuildMenus() {
    CurrentHost scope(*this);
    buildMainMenus(*this);
}

Project& Host::project(ReaProject* handle) {
    if (!handle) return currentProject();
    for (auto& candidate : projects) {
        // Addresses are compared and the handle is never followed, so a stale one does no harm: it
        // is recorded as a failure and the current project stands in.
        if (reinterpret_cast<ReaProject*>(candidate.get()) == handle) return *candidate;
    }
    failures.push_back("the extension passed an unknown project handle");
    return currentProject();
}

ReaProject* Host::handle(const Project& project) const {
    return reinterpret_cast<ReaProject*>(const_cast<Project*>(&project));
}

void Host::checkAfterCommand(int command, int refreshBefore, int undoBefore) {
    const std::string what = command ? "command " + std::to_string(command) : std::string("a timer tick");
    if (preventRefresh != refreshBefore) {
        failures.push_back(what + " left PreventUIRefresh unbalanced by " +
                           std::to_string(preventRefresh - refreshBefore));
        // Put back so that the next command is not blamed: 0 before and 2 after is reported once,
        // as unbalanced by 2.
        preventRefresh = refreshBefore;
    }
    const int open = openUndoBlocks(*this);
    // A block that was already open before the call is no fault of it: 1 before and 1 after
    // passes.
    if (open > undoBefore) failures.push_back(what + " left an undo block open (" + openBlocksShown() + ")");
    if (open < undoBefore) failures.push_back(what + " closed an undo block it did not open");
}

// The tabs with an open undo block, as "tab N" from 1.
std::string Host::openBlocksShown() {
    std::string shown;
    for (std::size_t i = 0; i < projects.size(); ++i) {
        if (undoLogOf(*this, *projects[i]).depth() == 0) continue;
        // Open blocks in the first and third projects read "tab 1, tab 3".
        shown += (shown.empty() ? "tab " : ", tab ") + std::to_string(i + 1);
    }
    return shown;
}

namespace {
int hostRegister(const char* name, void* info) {
    using Fn = int (*)(const char*, void*);
    Fn registerFn = nullptr;
    // Looked up by name like the extension's own calls, so a host set up without plugin_register
    // answers 0 here too.
    void* address = g_current ? g_current->lookup("plugin_register") : nullptr;
    std::memcpy(&registerFn, &address, sizeof registerFn);
    return registerFn ? registerFn(name, info) : 0;
}
}  // namespace

}  // namespace sim
