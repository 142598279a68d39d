#include "host/imgui_api.h"

#include <string>

namespace ImGui {

const char* const kUnavailable = "ReaImGui is not installed or too old";

#define OB_IMGUI_FUNC(R, N, P) Function<R P> N;
#define OB_IMGUI_CONST(N) int N = 0;
#include "host/imgui_functions.def"
#undef OB_IMGUI_FUNC
#undef OB_IMGUI_CONST

namespace {
constexpr const char* kApiVersion = "0.10";
HostLookup g_lookup = nullptr;
GetErr g_getErr = nullptr;
bool g_available = false;

template <class T>
T fromAddress(void* address) {
    T fn = nullptr;
    std::memcpy(&fn, &address, sizeof fn);
    return fn;
}
}  // namespace

void checkError() {
    if (!g_getErr) return;
    if (const char* error = g_getErr()) throw ImGui_Error(error);
}

void init(HostLookup lookup) {
    g_lookup = lookup;
    g_available = false;
    GetApi getApi = lookup ? fromAddress<GetApi>(lookup("ImGui__getapi")) : nullptr;
    g_getErr = lookup ? fromAddress<GetErr>(lookup("ImGui__geterr")) : nullptr;
    if (!getApi || !g_getErr) {
        g_getErr = nullptr;
        throw ImGui_Error(kUnavailable);
    }
#define OB_IMGUI_FUNC(R, N, P)       \
    N.bind(getApi(kApiVersion, #N)); \
    checkError();
#define OB_IMGUI_CONST(N)                                             \
    {                                                                 \
        auto value = fromAddress<int (*)()>(getApi(kApiVersion, #N)); \
        checkError();                                                 \
        N = value ? value() : 0;                                      \
        checkError();                                                 \
    }
#include "host/imgui_functions.def"
#undef OB_IMGUI_FUNC
#undef OB_IMGUI_CONST
    g_available = true;
}

bool available() {
    return g_available;
}

void ensureBound() {
    if (g_available) return;
    try {
        init(g_lookup);
    } catch (const ImGui_Error& error) {
        if (std::strcmp(error.what(), kUnavailable) == 0) throw;
        // A name of the API this extension asks for was refused: the installed version is too old.
        throw ImGui_Error(std::string(kUnavailable) + " (" + error.what() + ")");
    }
}

}  // namespace ImGui
