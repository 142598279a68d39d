// Loads the extension's DLL the way the host does on Windows and prints what the host then holds:
// the registered actions with their toggle states, and the menus built through user32. A check that
// needs no comparison with the headless host (the refused record, the command hook, the unload) fails
// the program itself. Usage: owlbridge_windows_host DLL
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/windows_text.h"
#include "menu_listing.h"
#include "windows_host.h"

namespace {

using Entry = int (*)(REAPER_PLUGIN_HINSTANCE, reaper_plugin_info_t*);

int g_failures = 0;

void check(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
    ++g_failures;
}

struct Library {
    HMODULE module = nullptr;
    Entry entry = nullptr;
};

Library load(const std::wstring& path) {
    Library library;
    library.module = LoadLibraryW(path.c_str());
    if (!library.module) return library;
    FARPROC address = GetProcAddress(library.module, "ReaperPluginEntry");
    static_assert(sizeof address == sizeof library.entry);
    std::memcpy(&library.entry, &address, sizeof address);
    return library;
}

void unload(Library& library, const std::wstring& path) {
    check(library.entry(library.module, nullptr) == 0, "the entry point answers the unload call with 0");
    FreeLibrary(library.module);
    // A new load must start the extension afresh, as a restart of the host does.
    check(GetModuleHandleW(path.c_str()) == nullptr, "the DLL is unloaded after FreeLibrary");
    winhost::host().unloaded();
}

// The host builds a menu and lets the hook fill it once (flag 0), then tells it the menu is about
// to be shown (flag 1), which must not add entries.
void printMenu(const char* menuId) {
    const winhost::HostState& host = winhost::host();
    HMENU menu = CreatePopupMenu();
    if (host.menuHook) host.menuHook(menuId, menu, 0);
    const int built = GetMenuItemCount(menu);
    if (host.menuHook) host.menuHook(menuId, menu, 1);
    check(GetMenuItemCount(menu) == built, std::string("showing menu ") + menuId + " adds no entries");
    std::printf("== menu %s\n%s", menuId, winhost::menuListing(menu).c_str());
    DestroyMenu(menu);
}

void refusesWrongVersion(const Library& library) {
    winhost::HostState& host = winhost::host();
    for (int version : {REAPER_PLUGIN_VERSION - 1, REAPER_PLUGIN_VERSION + 1, 0}) {
        reaper_plugin_info_t record = winhost::pluginRecord(version);
        const int result = library.entry(library.module, &record);
        const std::string what = "a record of version " + std::to_string(version);
        check(result == 0, what + " is refused");
        check(host.registerCalls == 0 && host.lookups == 0, what + " is not used");
    }
}

void start(const Library& library) {
    reaper_plugin_info_t record = winhost::pluginRecord(REAPER_PLUGIN_VERSION);
    check(library.entry(library.module, &record) == 1, "the entry point accepts the host's record");
    const winhost::HostState& host = winhost::host();
    check(host.commandHook && host.toggleCallback && host.menuHook,
          "the command, toggle and menu hooks are registered");
    check(host.extensionsMenu, "the Extensions menu is asked for");
}

// Whether each action is a command, a toggle or a timer toggle, found as owlhost does it: switching
// every toggle once in a scratch run of the extension on a copy of the stored state.
std::vector<std::string> actionKinds(const std::wstring& path) {
    winhost::HostState& host = winhost::host();
    const auto stored = host.extState;
    Library scratch = load(path);
    start(scratch);
    std::vector<std::string> kinds;
    for (const winhost::Action& action : host.actions) {
        if (host.toggleCallback(action.command) == -1) {
            kinds.emplace_back("command");
            continue;
        }
        const auto timersBefore = host.timers;
        host.commandHook(nullptr, action.command, 0, -1, 0, nullptr);
        kinds.emplace_back(host.timers != timersBefore ? "timer" : "toggle");
    }
    unload(scratch, path);
    host.extState = stored;
    return kinds;
}

// In the form `owlhost actions` prints: number, ID, name, kind, state.
void printActions(const char* heading, const std::vector<std::string>& kinds) {
    const winhost::HostState& host = winhost::host();
    std::printf("== actions%s\n", heading);
    for (std::size_t i = 0; i < host.actions.size(); ++i) {
        const winhost::Action& action = host.actions[i];
        std::printf("%d\t%s\t%s\t%s\t%d\n", action.command, action.id.c_str(), action.name.c_str(),
                    i < kinds.size() ? kinds[i].c_str() : "command", host.toggleCallback(action.command));
    }
}

// Runs the top-level-menu option through the command hook, as the action list would.
void runOptionThroughHook() {
    winhost::HostState& host = winhost::host();
    check(!host.commandHook(nullptr, 1, 0, -1, 0, nullptr), "the command hook leaves a host command alone");
    const int command = host.commandFor("OB_OPTIONSMENU");
    check(command != 0, "OB_OPTIONSMENU is registered");
    if (command == 0) return;
    const int before = host.toggleCallback(command);
    check(host.commandHook(nullptr, command, 0, -1, 0, nullptr), "the command hook handles OB_OPTIONSMENU");
    check(host.toggleCallback(command) == 1 - before, "OB_OPTIONSMENU switches its toggle state");
    check(host.extState[{"ZAV", "OB_OPTIONSMENU"}] == (before == 0 ? "on" : "off"),
          "the new state is stored");
    check(host.refreshPrevented == 0 && host.timelineUpdates == 1,
          "the command refreshes the view once, balanced");
}

// One round of the host's timer: the link modes that start switched on run their first tick.
void tickTimers() {
    const std::vector<TimerCallback> timers = winhost::host().timers;
    check(!timers.empty(), "the link modes on by default run on the host's timer");
    for (TimerCallback timer : timers) timer();
}

// Labels, texts and the login cross between the extension's UTF-8 and user32's UTF-16.
void convertsUtf8() {
    const std::string utf8 = "Sch\xC3\xA4rfe \xE2\x80\x93 \xE6\x97\xA5 \xF0\x9F\x8E\xAC";
    const std::wstring utf16 = L"Sch\u00E4rfe \u2013 \u65E5 \U0001F3AC";
    check(ob::host::toWide(utf8) == utf16, "UTF-8 becomes the same text in UTF-16");
    check(ob::host::toUtf8(utf16) == utf8, "UTF-16 becomes the same text in UTF-8");
    check(ob::host::toUtf8(std::wstring(1, wchar_t(0xD800))) == "\xEF\xBF\xBD",
          "a lone surrogate becomes U+FFFD");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: owlbridge_windows_host DLL\n");
        return 2;
    }
    const std::wstring path = argv[1];
    Library library = load(path);
    if (!library.module || !library.entry) {
        std::fprintf(stderr, "cannot load %s or find its ReaperPluginEntry (error %lu)\n",
                     ob::host::toUtf8(path).c_str(), GetLastError());
        return 1;
    }
    // There is no SWELL on Windows: the host never looks for its entry point there.
    check(GetProcAddress(library.module, "SWELL_dllMain") == nullptr, "the DLL exports no SWELL_dllMain");

    convertsUtf8();
    refusesWrongVersion(library);
    FreeLibrary(library.module);
    const std::vector<std::string> kinds = actionKinds(path);
    library = load(path);
    start(library);
    printActions("", kinds);
    printMenu("Main extensions");
    runOptionThroughHook();
    tickTimers();
    unload(library, path);

    // A restart with the option on: the options become a top-level menu of their own.
    const std::vector<std::string> restartedKinds = actionKinds(path);
    library = load(path);
    start(library);
    check(winhost::host().customMenus == std::vector<std::string>{"ZAV"},
          "the top-level menu ZAV is asked for");
    printActions(" after restart", restartedKinds);
    printMenu("Main extensions");
    printMenu("ZAV");
    unload(library, path);
    return g_failures == 0 ? 0 : 1;
}
