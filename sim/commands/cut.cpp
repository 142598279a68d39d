// 40699 "Edit: Cut items": the contents of the razor areas when there are any, else the selected items.
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "commands/edit_commands.h"
#include "host.h"
#include "project/clipboard.h"
#include "project/item_copy.h"
#include "project/razor_areas.h"
#include "project/split.h"

namespace sim {

namespace {

constexpr int kCutItems = 40699;

bool locked(const Item& item) {
    return (item.lock & 1) != 0;
}

struct TrackAreas {
    Track* track;
    std::vector<RazorArea> areas;
};

// The parts of the track's unlocked items inside [start, end], split off at the area's edges and taken
// off the track, into the clipboard.
void cutMediaArea(Project& project, Track& track, const RazorArea& area, int trackOffset, double origin,
                  Clipboard& clipboard) {
    std::vector<Item*> touched;
    for (const auto& item : track.items) {
        if (item->position >= area.end) break;
        if (item->end() > area.start && !locked(*item)) touched.push_back(item.get());
    }
    for (Item* item : touched) {
        Item* inside = item->position < area.start ? splitItem(project, *item, area.start) : item;
        if (!inside) continue;
        if (inside->end() > area.end) splitItem(project, *inside, area.end);
        ClipboardItem entry;
        entry.trackOffset = trackOffset;
        entry.timeOffset = inside->position - origin;
        entry.item = copyItem(*inside, nullptr);
        entry.item->selected = false;
        clipboard.items.push_back(std::move(entry));
        project.deleteItem(track, *inside);
    }
}

// The envelope's own points inside the area go; automation items stay.
void cutEnvelopeArea(Project& project, Track& track, const RazorArea& area) {
    for (const auto& envelope : track.envelopes) {
        if (envelope->guid != area.guid) continue;
        if (deletePointRange(envelope->points, area.start, std::nextafter(area.end, INFINITY)) > 0)
            project.changed();
    }
}

bool cutRazorAreas(Host& host, Project& project) {
    std::vector<TrackAreas> all;
    double origin = INFINITY;
    int firstTrack = INT_MAX;
    for (size_t t = 0; t < project.tracks.size(); ++t) {
        Track& track = *project.tracks[t];
        std::vector<RazorArea> areas = parseRazorText(track.razorEdits);
        if (areas.empty()) continue;
        for (const RazorArea& area : areas) {
            if (!area.guid.empty()) continue;
            origin = std::min(origin, area.start);
            firstTrack = std::min(firstTrack, static_cast<int>(t));
        }
        all.push_back({&track, std::move(areas)});
    }
    if (all.empty()) return false;
    Clipboard& clipboard = host.desktop.clipboard;
    clipboard.items.clear();
    for (TrackAreas& entry : all) {
        const int trackOffset = project.trackNumber(*entry.track) - firstTrack;
        for (const RazorArea& area : entry.areas) {
            if (area.guid.empty()) {
                cutMediaArea(project, *entry.track, area, trackOffset, origin, clipboard);
            } else {
                cutEnvelopeArea(project, *entry.track, area);
            }
        }
        entry.track->razorEdits.clear();
    }
    project.structureChanged();
    return true;
}

void cutItems(Host& host, Project& project) {
    if (cutRazorAreas(host, project)) return;
    if (!copySelectedItems(project, host.desktop.clipboard)) return;
    const std::vector<Item*> selected = project.index().selectedItems;
    for (Item* item : selected) project.deleteItem(*item->track, *item);
    project.structureChanged();
}

}  // namespace

void defineCutCommands(HostCommands& commands) {
    commands.define(kCutItems, &cutItems);
}

}  // namespace sim
