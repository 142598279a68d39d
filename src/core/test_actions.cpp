// The developers' test command.
#include "core/console.h"
#include "core/demo_window.h"
#include "core/families.h"
#include "core/register.h"
#include "host/reaper_api.h"

namespace {

void TestFunction() {
    ClearConsole();
    msg("Running Test Function\n");
    Undo_BeginBlock();
    HelloWorldExample::start();
    Undo_EndBlock("zzzTestFunction Action", -1);
}

}  // namespace

void RegisterTestActions() {
    Register(&TestFunction, "ZAV_TEST", "OB: zzTestFunction");
}
