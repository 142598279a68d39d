#include "commands/razor/export_razor_edit.h"
#include "commands/razor/razor_item_edits.h"
#include "commands/razor/razor_links.h"
#include "commands/razor/razor_moves.h"
#include "core/families.h"
#include "core/guard.h"
#include "core/register.h"

void RegisterRazorEditActions() {
    Register(&Guarded<&ZAV_LinkRazorEditToFolders>, "OB_LINKRAZOR2FOLDER",
             "Options: Link Razor Edits to Folders (Item Grouping Enable Affects Behavior)", 1, defer);
    Register(&Guarded<&ZAV_AutoSplitItemsAtRazorEdits>, "OB_AUTOSPLITRAZOR",
             "Razor Edit: Auto Split Items at Razor Edits", 0, defer);
    Register(&Guarded<&ZAV_LinkItemSelectionToRazorEdits>, "OB_LINKRAZORITEMS",
             "Options: Link Item Selection with Razor Edit", 1, defer);
    Register(&ZAV_ExportRazorEdit, "OB_EXPORTRAZOR",
             "Razor Edit: Export Razor Edit or Selected Items to New Project");
    Register(&ZAV_AddStretchMarkersAtRazorEdits, "OB_ADDSTRETCH2RAZOR",
             "Razor Edit: Add Stretch Markers at Razor Edit Edges");
    Register(&ZAV_MoveRazorEditsUpOneTrack, "OB_RAZORUPONETRACK",
             "Razor Edit: Move Razor Edits Up One Track");
    Register(&ZAV_MoveRazorEditsDownOneTrack, "OB_RAZORDOWNONETRACK",
             "Razor Edit: Move Razor Edits Down One Track");
    Register(&ZAV_ExpandRazorEditsUpOneTrack, "OB_EXPANDRAZORUP",
             "Razor Edit: Expand Razor Selection Up One Track");
    Register(&ZAV_ExpandRazorEditsDownOneTrack, "OB_EXPANDRAZORDOWN",
             "Razor Edit: Expand Razor Selection Down One Track");
}
