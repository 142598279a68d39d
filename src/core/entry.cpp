// The library's two entry points and the order of start-up.
#include <cstring>
#include <string>

#include "core/console.h"
#include "core/menus.h"
#include "core/register.h"
#include "host/imgui_api.h"
#include "host/reaper_api.h"
#include "host/swell_api.h"
#include "host/timer.h"

#ifdef _WIN32
#define OB_EXPORT extern "C" __declspec(dllexport)
#else
#define OB_EXPORT extern "C" __attribute__((visibility("default")))
#endif

REAPER_PLUGIN_HINSTANCE g_hInst = nullptr;

namespace {

void reportMissingHostFunctions() {
    const auto& missing = MissingHostFunctions();
    if (missing.empty()) return;
    std::string line = "Owlbridge: the host does not provide";
    for (const std::string& name : missing) line += " " + name;
    msg(line.c_str());
}

void bindGui(HostLookup lookup) {
    try {
        ImGui::init(lookup);
    } catch (const ImGui_Error&) {
        // The GUI extension may not be loaded yet; a window binds again when it is first asked for,
        // and only then tells the user. The commands without windows keep working.
    }
}

}  // namespace

OB_EXPORT int ReaperPluginEntry(REAPER_PLUGIN_HINSTANCE hInstance, reaper_plugin_info_t* rec) {
    g_hInst = hInstance;
    if (!rec) return 0;
    if (rec->caller_version != REAPER_PLUGIN_VERSION) return 0;

    REAPERAPI_LoadAPI(rec->GetFunc);
    reportMissingHostFunctions();
    bindGui(rec->GetFunc);

    plugin_register("hookcommand2", ob::host::callbackArg<HookCommand2>(&commandHook));
    plugin_register("toggleaction", ob::host::callbackArg<ToggleActionCallback_t>(&ToggleActionCallback));
    RegisterNewActions();
    RegisterNewMenus();
    return 1;
}

#ifndef _WIN32
OB_EXPORT int SWELL_dllMain(HINSTANCE, DWORD callMode, void* getFunc) {
#ifndef __APPLE__
    // The host hands its SWELL provider over on attach; macOS binds from the application delegate.
    // Without one every SWELL call stays on its placeholder, and the binding says so.
    if (callMode == swell::DLL_PROCESS_ATTACH) {
        SwellProvider provider = nullptr;
        std::memcpy(&provider, &getFunc, sizeof provider);
        BindSwell(provider);
    }
#else
    (void)callMode;
    (void)getFunc;
#endif
    return 1;
}
#endif
