// Punch and glide of one envelope over a range of project time, in its own points and in each of its
// automation items. Punch flattens the range to one value with steps back to the old curve at its
// edges; glide replaces it by a straight ramp. A take envelope's range is moved into the take's time.
#pragma once

#include "host/reaper_api.h"

void PunchEnvelope(TrackEnvelope* env, double start, double end);
void GlideEnvelope(TrackEnvelope* env, double start, double end);
