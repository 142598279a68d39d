// The locking settings of a project: whether locking is on, and what it locks while it is. The
// host's locking commands (40569, 40570, 40572, 40578, 40581, 40595, 40598, 41849, 41852) change them.
#pragma once

namespace sim {

struct Locking {
    bool enabled = false;
    // The modes, each locking its kind of mouse edit while locking is enabled. The first three are on
    // in a new project: the host's default lock guards the time selection and item movement.
    bool timeSelection = true;
    bool itemsLeftRight = true;
    bool itemsUpDown = true;
    bool itemEdges = false;
    bool itemFadeHandles = false;
    bool itemEnvelopes = false;
    bool itemStretchMarkers = false;
};

}  // namespace sim
