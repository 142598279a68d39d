// Hiding every envelope of the project: those of the takes, of the tracks, or both.
#pragma once

void ZAV_HideAllEnvelopes();
void ZAV_HideAllTrackEnvelopes();
void ZAV_HideAllTakeEnvelopes();
