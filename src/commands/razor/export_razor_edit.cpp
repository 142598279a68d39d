#include "commands/razor/export_razor_edit.h"

#include "host/reaper_api.h"

// The export window is not part of this build yet. The command keeps its place in the action list,
// so that its number and any shortcut bound to it stay, and says so rather than doing nothing.
void ZAV_ExportRazorEdit() {
    ShowMessageBox("Export Razor Edit or Selected Items to New Project is not available in this version yet.",
                   "Owlbridge", 0);
}
