// The media source of a take: a file the host reads, with its length and channels.
#pragma once

#include <memory>
#include <string>

#include "rpp_origin.h"

namespace sim {

struct Source {
    std::string type = "WAVE";  // "WAVE", "MIDI", "SECTION", ...
    std::string file;
    double length = 0.0;  // seconds
    int channels = 2;
    // MIDI: the pool of events the source shares with the sources of the same pool (POOLEDEVTS), the
    // source's own GUID, and its event lines as read but for the end of the source (its length says
    // that), which the model does not interpret; copies share them. None for a source made in the
    // session, which has no events.
    std::string pooledEvents;
    std::string guid;
    std::shared_ptr<const std::string> events;
    RppOrigin origin;  // the <SOURCE block as read: MIDI events and the like

    bool isMidi() const { return type == "MIDI"; }
};

// Whether two MIDI sources play the same events: they share a pool, or their event data is the same.
inline bool sameMidiData(const Source& a, const Source& b) {
    if (!a.pooledEvents.empty() && a.pooledEvents == b.pooledEvents) return true;
    if (a.events == b.events) return true;
    static const std::string none;
    return (a.events ? *a.events : none) == (b.events ? *b.events : none);
}

}  // namespace sim
