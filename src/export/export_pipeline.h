// The export of the marked material (razor edits, or else the selected items) of the active project
// to a new project tab: tracks, master track and render settings copied, material pasted, range
// markers set, the new project saved or rendered as a subproject and, when asked, imported back.
#pragma once

#include "export/preferences.h"
#include "host/reaper_api.h"

// True when the active project has a razor edit or a selected item; otherwise says so.
bool OKtoRun();

// The whole export, inside one undo block of the source project and with refresh held off. Runs
// only when OKtoRun() holds.
void RunExport(const Preferences& prefs);

// The export itself (the caller holds the undo block).
void ExportRazorEditsMain(const Preferences& prefs);

// The number of open project tabs.
int CountProjects();
