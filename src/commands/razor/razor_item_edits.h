// Item edits at the edges of the project's razor edits.
#pragma once

// One undo point; nothing at all without razor edits.
void ZAV_AddStretchMarkersAtRazorEdits();
// The timer of the auto split mode: items that straddle an edge of a media-lane razor edit are split
// there, tick by tick while the areas are drawn. No undo point of its own.
void ZAV_AutoSplitItemsAtRazorEdits();
