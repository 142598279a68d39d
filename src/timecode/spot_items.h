// Moving the selected items to the edit cursor after a timecode was entered in the spot window.
#pragma once

// With `bySyncPoint`, the host lines up the earliest snap offset of the selection with the cursor;
// without it, the earliest item start lands on the cursor. The items keep their spacing.
void SpotSelectedItems(bool bySyncPoint);
