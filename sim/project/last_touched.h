// The last touched track of a project: the one the user last clicked, or a command made so. It is
// held by GUID, so a deleted track is touched no more.
#pragma once

namespace sim {

struct Project;
struct Track;

// Null when no track was touched or the touched one is gone.
Track* lastTouchedTrack(Project& project);
void touchTrack(Project& project, const Track& track);

}  // namespace sim
