// Asking the user for the step of the item volume nudges.
#pragma once

// Shows the stored step (3 when none is stored) and stores the answer as typed when confirmed.
void ZAV_SetVolumeNudgeAmount();
