// The host's own monotonic clock, which the extension reads in place of the real one.
#include "api/provide.h"
#include "host.h"
#include "host/steady_clock.h"

namespace sim {

namespace {

// Only the running host's time; an extension asking with no host running (it never should) gets the
// time at which every host's clock starts.
long long hostClockReading() {
    try {
        return Host::current().clock.reading().count();
    } catch (...) {
        return HostClock::kOrigin.count();
    }
}

}  // namespace

void provideClockApi(FunctionTable& table) {
    static_assert(std::is_same_v<decltype(&hostClockReading), ob::host::HostClockReading>);
    table.add(ob::host::kHostClockName, asAddress(&hostClockReading));
}

}  // namespace sim
