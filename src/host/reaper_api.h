// The host functions the extension calls, as process-wide pointers filled at start-up.
#pragma once

#include <string>
#include <vector>

#include "host/reaper_types.h"

#define OB_HOST_FUNC(R, N, P) extern R(*N) P;
#include "host/host_functions.def"
#undef OB_HOST_FUNC

using HostLookup = void* (*)(const char* name);

// Fills every pointer of the table from the host's lookup, in table order. A name the host does
// not resolve gets a placeholder returning the zero value of its result. Returns the number of
// unresolved names. The monotonic clock is bound from the same lookup (host/steady_clock.h).
int REAPERAPI_LoadAPI(HostLookup lookup);

// The names the last REAPERAPI_LoadAPI call could not resolve, in table order.
const std::vector<std::string>& MissingHostFunctions();
