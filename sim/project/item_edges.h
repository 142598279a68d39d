// Moving an item's edges while its material stays where it is in project time.
#pragma once

#include "item.h"

namespace sim {

// Moves the left edge to `time`: takes start further into their sources (by the play rate), their
// stretch markers and envelope points keep their project times, and the snap offset keeps its time
// while it stays inside. False, with nothing changed, unless `time` lies strictly inside the item.
bool trimLeftTo(Item& item, double time);
// Moves the left edge to `time` on either side of it, the same way; false, with nothing changed,
// when `time` is the edge already or not before the item's end.
bool moveLeftEdgeTo(Item& item, double time);
// Moves the right edge to `time`; false, with nothing changed, unless it lies strictly inside.
bool trimRightTo(Item& item, double time);
// Moves the right edge to `time` on either side of it; false, with nothing changed, when `time` is
// the edge already or not after the item's start.
bool moveRightEdgeTo(Item& item, double time);

}  // namespace sim
