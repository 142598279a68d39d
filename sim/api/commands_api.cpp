#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"

namespace sim {

namespace {

void mainOnCommandEx(int command, int, ReaProject* project) { Host::current().runCommand(command, project); }
void mainOnCommand(int command, int flag) { mainOnCommandEx(command, flag, nullptr); }

int getToggleCommandStateEx(int section, int command) {
    return section == 0 ? Host::current().toggleState(command) : -1;
}
int getToggleCommandState(int command) { return getToggleCommandStateEx(0, command); }
// The main section's record is the only one the host hands out; a null one is answered as the main
// section, the likeliest reading.
int getToggleCommandState2(KbdSectionInfo* section, int command) {
    if (!section) undocumentedCall("GetToggleCommandState2", "a null section");
    return section && section != mainSectionInfo() ? -1 : getToggleCommandStateEx(0, command);
}

}  // namespace

void provideCommandsApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<Main_OnCommand, &mainOnCommand>();
    table.provide<Main_OnCommandEx, &mainOnCommandEx>();
    table.provide<GetToggleCommandState, &getToggleCommandState>();
    table.provide<GetToggleCommandState2, &getToggleCommandState2>();
    table.provide<GetToggleCommandStateEx, &getToggleCommandStateEx>();
}

}  // namespace sim
