// The stops of tab navigation on the tracks it considers: the selected tracks, or every track when
// none is selected.
#pragma once

#include "commands/navigation/stop_search.h"

// Offers every stop of the considered tracks to the search, in one pass over them: item starts and
// ends, with `fades` the fade edges too, and, once a considered track carries a razor edit, the
// edges of every razor area of the project.
void OfferTabStops(NearestStop& search, bool fades);
