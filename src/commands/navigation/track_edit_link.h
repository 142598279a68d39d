// Link track and edit selection: the track selection follows the razor edits, a new track selection
// moves the razor edits onto it, and without razor edits the tracks of the selected items are
// selected. Called on every timer tick while its toggle is on; acts only after the project changed.
#pragma once

void ZAV_LinkTrackandEditSelection();
