// The GUI extension's API as the windows call it. Every call goes through a function object that
// calls the bound function and then asks the extension for a pending error, raised as ImGui_Error.
#pragma once

#include <cstring>
#include <type_traits>

#include "host/imgui_error.h"
#include "host/imgui_types.h"
#include "host/reaper_api.h"

namespace ImGui {

extern const char* const kUnavailable;  // "ReaImGui is not installed or too old"

using GetApi = void* (*)(const char* version, const char* symbol_name);
using GetErr = const char* (*)();

// Raises the GUI extension's pending error, if any.
void checkError();

template <class Signature>
class Function;

template <class R, class... Args>
class Function<R(Args...)> {
public:
    R operator()(Args... args) const {
        if (!m_fn) throw ImGui_Error(kUnavailable);
        if constexpr (std::is_void_v<R>) {
            m_fn(args...);
            checkError();
        } else {
            R result = m_fn(args...);
            checkError();
            return result;
        }
    }
    void bind(void* address) { std::memcpy(&m_fn, &address, sizeof m_fn); }

private:
    R (*m_fn)(Args...) = nullptr;
};

#define OB_IMGUI_FUNC(R, N, P) extern Function<R P> N;
#define OB_IMGUI_CONST(N) extern int N;
#include "host/imgui_functions.def"
#undef OB_IMGUI_FUNC
#undef OB_IMGUI_CONST

// Binds every function and constant through the host lookup, which is kept for binding again later;
// raises ImGui_Error when the GUI extension is missing, too old, or refuses a name.
void init(HostLookup lookup);

// True once the whole API is bound.
bool available();

// Binds the API again through the kept lookup unless it is bound: the host does not say in which
// order it loads its extensions, so the GUI extension may have come after start-up. Raises
// ImGui_Error saying that ReaImGui is not installed or too old when it still cannot be bound.
void ensureBound();

}  // namespace ImGui
