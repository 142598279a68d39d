// What each SetEditCurPos asked for beside the position: whether the arrange view was to follow the
// cursor and whether playback was to seek to it.
#pragma once

namespace sim {

struct EditCursorMove {
    double time = 0.0;  // where the cursor went
    bool moveView = false;
    bool seekPlay = false;
};

}  // namespace sim
