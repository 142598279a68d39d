#include "last_touched.h"

#include "project.h"

namespace sim {

Track* lastTouchedTrack(Project& project) {
    const std::string& guid = project.view.lastTouchedTrack;
    if (guid.empty()) return nullptr;
    if (project.master->guid == guid) return project.master.get();
    for (const auto& track : project.tracks) {
        if (track->guid == guid) return track.get();
    }
    return nullptr;
}

void touchTrack(Project& project, const Track& track) {
    project.view.lastTouchedTrack = track.guid;
}

}  // namespace sim
