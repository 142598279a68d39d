// Link modes that keep the edit cursor in step with the play cursor, the mouse or the start of the
// current selection. The host calls each one on every timer tick while its toggle is on.
#pragma once

// While the transport runs or is paused, the edit cursor follows the play cursor.
void ZAV_LinkPlayAndEditCursor();
// At each change of the play state, the edit cursor goes to the play position.
void ZAV_EditInsertionFollowsPlayback();
// The edit cursor follows the mouse, with snapping.
void ZAV_LinkEditAndMouseCursor();
// While stopped, after each change of the project, the edit cursor goes to the start of the time
// selection, else of the razor edits, else of the selected items.
void ZAV_LinkEditCursorWithSelection();
