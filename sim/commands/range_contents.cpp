#include "commands/range_contents.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "project/clipboard.h"
#include "project/item_copy.h"
#include "project/item_edges.h"
#include "project/project.h"
#include "project/razor_areas.h"
#include "project/split.h"

namespace sim {

namespace {

bool locked(const Item& item) {
    return (item.lock & 1) != 0;
}

struct TrackAreas {
    Track* track;
    std::vector<RazorArea> areas;
};

// Every track's areas, with where the clipboard's parts are counted from.
struct RazorLayout {
    std::vector<TrackAreas> tracks;
    double origin = INFINITY;  // the earliest media-lane area's start
    int firstTrack = INT_MAX;  // the first track with a media-lane area
};

RazorLayout razorLayout(Project& project) {
    RazorLayout layout;
    for (size_t t = 0; t < project.tracks.size(); ++t) {
        Track& track = *project.tracks[t];
        std::vector<RazorArea> areas = parseRazorText(track.razorEdits);
        if (areas.empty()) continue;
        for (const RazorArea& area : areas) {
            if (!area.guid.empty()) continue;
            layout.origin = std::min(layout.origin, area.start);
            layout.firstTrack = std::min(layout.firstTrack, static_cast<int>(t));
        }
        layout.tracks.push_back({&track, std::move(areas)});
    }
    return layout;
}

void addToClipboard(Clipboard& clipboard, const Item& item, int trackOffset, double origin) {
    ClipboardItem entry;
    entry.trackOffset = trackOffset;
    entry.timeOffset = item.position - origin;
    entry.item = copyItem(item, nullptr);
    entry.item->selected = false;
    clipboard.items.push_back(std::move(entry));
}

// The items of the track that overlap [start, end], in order; locked ones only when `withLocked`.
std::vector<Item*> overlapping(Track& track, double start, double end, bool withLocked) {
    std::vector<Item*> found;
    for (const auto& item : track.items) {
        if (item->position >= end) break;
        if (item->end() > start && (withLocked || !locked(*item))) found.push_back(item.get());
    }
    return found;
}

// The part of the item inside [start, end], as a loose copy.
void copyPart(const Item& item, double start, double end, int trackOffset, double origin,
              Clipboard& clipboard) {
    auto part = copyItem(item, nullptr);
    trimLeftTo(*part, start);
    trimRightTo(*part, end);
    addToClipboard(clipboard, *part, trackOffset, origin);
}

// The part of the item inside [start, end] is split off it and moves to the clipboard.
void cutPart(Project& project, Item& item, double start, double end, int trackOffset, double origin,
             Clipboard& clipboard) {
    Item* inside = item.position < start ? splitItem(project, item, start) : &item;
    if (!inside) return;
    if (inside->end() > end) splitItem(project, *inside, end);
    addToClipboard(clipboard, *inside, trackOffset, origin);
    project.deleteItem(*inside->track, *inside);
}

void cutMediaArea(Project& project, Track& track, const RazorArea& area, int trackOffset, double origin,
                  Clipboard& clipboard) {
    for (Item* item : overlapping(track, area.start, area.end, false))
        cutPart(project, *item, area.start, area.end, trackOffset, origin, clipboard);
}

// The selected items that reach into the range, in project order; locked ones only when `withLocked`.
std::vector<Item*> selectedWithin(Project& project, const TimeRange& range, bool withLocked) {
    std::vector<Item*> found;
    for (Item* item : project.index().selectedItems) {
        if (item->position < range.end && item->end() > range.start && (withLocked || !locked(*item)))
            found.push_back(item);
    }
    return found;
}

int firstTrackOf(const std::vector<Item*>& items) {
    int first = INT_MAX;
    for (const Item* item : items) first = std::min(first, item->track->indexCache);
    return first;
}

// The envelope's own points inside the area go; automation items stay.
void cutEnvelopeArea(Project& project, Track& track, const RazorArea& area) {
    for (const auto& envelope : track.envelopes) {
        if (envelope->guid != area.guid) continue;
        if (deletePointRange(envelope->points, area.start, std::nextafter(area.end, INFINITY)) > 0)
            project.changed();
    }
}

}  // namespace

bool copyRazorContents(Project& project, Clipboard& clipboard) {
    const RazorLayout layout = razorLayout(project);
    if (layout.tracks.empty()) return false;
    clipboard.clear();
    for (const TrackAreas& entry : layout.tracks) {
        const int trackOffset = project.trackNumber(*entry.track) - layout.firstTrack;
        for (const RazorArea& area : entry.areas) {
            if (!area.guid.empty()) continue;
            for (const Item* item : overlapping(*entry.track, area.start, area.end, true))
                copyPart(*item, area.start, area.end, trackOffset, layout.origin, clipboard);
        }
    }
    return true;
}

bool cutRazorContents(Project& project, Clipboard& clipboard) {
    RazorLayout layout = razorLayout(project);
    if (layout.tracks.empty()) return false;
    clipboard.clear();
    for (TrackAreas& entry : layout.tracks) {
        const int trackOffset = project.trackNumber(*entry.track) - layout.firstTrack;
        for (const RazorArea& area : entry.areas) {
            if (area.guid.empty()) {
                cutMediaArea(project, *entry.track, area, trackOffset, layout.origin, clipboard);
            } else {
                cutEnvelopeArea(project, *entry.track, area);
            }
        }
        entry.track->razorEdits.clear();
    }
    project.structureChanged();
    return true;
}

namespace {

// The parts of the selected items within the range to the clipboard; cut from the unlocked ones.
bool takeSelectedWithin(Project& project, Clipboard& clipboard, const TimeRange& range, bool cut) {
    const std::vector<Item*> items = selectedWithin(project, range, !cut);
    if (items.empty()) return false;
    const int first = firstTrackOf(items);
    clipboard.clear();
    for (Item* item : items) {
        const int trackOffset = item->track->indexCache - first;
        if (cut)
            cutPart(project, *item, range.start, range.end, trackOffset, range.start, clipboard);
        else
            copyPart(*item, range.start, range.end, trackOffset, range.start, clipboard);
    }
    if (cut) project.structureChanged();
    return true;
}

}  // namespace

bool copySelectedWithin(Project& project, Clipboard& clipboard, const TimeRange& range) {
    return takeSelectedWithin(project, clipboard, range, false);
}

bool cutSelectedWithin(Project& project, Clipboard& clipboard, const TimeRange& range) {
    return takeSelectedWithin(project, clipboard, range, true);
}

}  // namespace sim
