#include "commands/nudge/add_fx.h"
#include "commands/nudge/login_name.h"
#include "core/families.h"
#include "core/register.h"

namespace {

// The one login for which the plug-in shortcuts are registered; compared exactly.
constexpr const char* kShortcutOwner = "hpelmore";

}  // namespace

void RegisterFxActions() {
    Register(
        &ZAV_AddSelectedFXtoTakeOrTrack, "OB_ADDFX",
        "FX: Add Selected FX to Take or Track (before ReaSurroundPan if it exists) assign as global hotkey");
    if (getUserName() != kShortcutOwner) return;
    Register(&ZAV_AddTremolator, "OB_addTREMOLATOR",
             "FX: Add/Recall Tremolator to Take or Track (ReaSurroundPanaware)");
    Register(&ZAV_AddMComb, "OB_addMComb", "FX: Add/Recall MCombMB to Take or Track (ReaSurroundPan aware)");
    Register(&ZAV_AddAltiverb, "OB_addAltiverb",
             "FX: Add/Recall Altiverb to Take or Track (ReaSurroundPan aware)");
    Register(&ZAV_AddValhallaDelay, "OB_addValhallaDelay",
             "FX: Add/Recall Valhalla Delay to Take or Track (ReaSurroundPan aware)");
    Register(&ZAV_AddValhallaVintageVerb, "OB_addValhallaVintageVerb",
             "FX: Add/Recall Valhalla Vintage Verb to Take or Track (ReaSurroundPan aware)");
    Register(&ZAV_AddProQ, "OB_addProQ3", "FX: Add/Recall Pro-Q 3 to Take or Track (ReaSurroundPan aware)");
    Register(&ZAV_Add6060, "OB_add6060", "FX: Add/Recall McDSP 6060 to Take or Track (ReaSurroundPan aware)");
    Register(&ZAV_AddSatin, "OB_addSatin",
             "FX: Add/Recall u-he Satin to Take or Track (ReaSurroundPan aware)");
}
