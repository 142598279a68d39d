// Showing and hiding envelopes through their state chunks.
#pragma once

#include "host/reaper_api.h"

bool GetEnvelopeVis(TrackEnvelope* envelope);
// True when the envelope is drawn over the media lane rather than in a lane of its own.
bool GetEnvelopeInMediaLane(TrackEnvelope* envelope);
void SetEnvelopeVis(TrackEnvelope* envelope, bool visible);
// Hides the envelope as an undoable change. Nothing is written when its chunk does not read whole.
void HideEnvelope(TrackEnvelope* envelope);

// Hides every envelope of every take of the item.
void HideEnvelopes(MediaItem* item);
// Hides every envelope of the track.
void HideEnvelopes(MediaTrack* track);

// True when any envelope of any track of the project (master excluded) is shown.
bool IsAnyTrackEnvVisible();
