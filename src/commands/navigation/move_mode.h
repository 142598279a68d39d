// Move mode: one switch that sets the host's locking up for moving material without changing its
// edges, fades, envelopes or stretch markers, and turns it back off.
#pragma once

void ZAV_ToggleMoveMode();
