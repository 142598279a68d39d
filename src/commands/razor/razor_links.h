// The razor edit links: razor edits spread over the tracks of their folder, and the item selection
// follows the razor edits. Called on every timer tick while their toggles are on; they act only
// after the project changed.
#pragma once

void ZAV_LinkRazorEditToFolders();
void ZAV_LinkItemSelectionToRazorEdits();

// The tracks that hold razor edits or, without any, those that hold selected items become the
// selected tracks; nothing changes when there are neither.
void MatchTrackSelectionToTimelineSelection();
