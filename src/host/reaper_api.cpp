#include "host/reaper_api.h"

#include <cstring>

#include "host/host_signatures.h"
#include "host/placeholder.h"
#include "host/steady_clock.h"

#define OB_HOST_FUNC(R, N, P) R(*N) P = nullptr;
#include "host/host_functions.def"
#undef OB_HOST_FUNC

namespace {

struct Binding {
    const char* name;
    void (*bind)(void* address);
};

template <class Tag, auto* Pointer>
void bindTo(void* address) {
    using Fn = typename Tag::type*;
    Fn fn = ob::host::Placeholder<typename Tag::type>::call;
    if (address) std::memcpy(&fn, &address, sizeof fn);
    *Pointer = fn;
}

const Binding kTable[] = {
#define OB_HOST_FUNC(R, N, P) {ob::host::fn::N::name, &bindTo<ob::host::fn::N, &::N>},
#include "host/host_functions.def"
#undef OB_HOST_FUNC
};

std::vector<std::string> g_missing;

}  // namespace

int REAPERAPI_LoadAPI(HostLookup lookup) {
    g_missing.clear();
    for (const Binding& entry : kTable) {
        void* address = lookup ? lookup(entry.name) : nullptr;
        if (!address) g_missing.emplace_back(entry.name);
        entry.bind(address);
    }
    // Not a row of the table: only a host with time of its own offers it, and its absence is no fault.
    ob::host::bindSteadyClock(lookup);
    return static_cast<int>(g_missing.size());
}

const std::vector<std::string>& MissingHostFunctions() { return g_missing; }
