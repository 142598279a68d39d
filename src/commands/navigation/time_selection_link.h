// Link time selection to razor or item selection: after each change of the project, the time
// selection spans all razor edits or, without any, the selected items. Called on every timer tick
// while its toggle is on.
#pragma once

void ZAV_LinkTimeSelectionToRazorEdits();
