#include "commands/heal_splits.h"

#include <cmath>
#include <memory>
#include <vector>

#include "commands/edit_targets.h"
#include "project/project.h"

namespace sim {

namespace {

// Splits leave the pieces' bounds and offsets equal up to rounding.
constexpr double kSameTime = 1e-6;

bool near(double a, double b) {
    return std::fabs(a - b) <= kSameTime;
}

// A MIDI source names no file: pieces of one MIDI source share its pool of events or hold the same
// events, and two MIDI sources that do neither are different material.
bool sameSource(const Source& a, const Source& b) {
    return a.type == b.type && a.file == b.file && a.channels == b.channels && near(a.length, b.length) &&
           (!a.isMidi() || sameMidiData(a, b));
}

// `next`, placed right after `first`, plays on where `first` stops.
bool continues(const Take& first, const Take& next, double firstLength) {
    return sameSource(*first.source, *next.source) && first.playRate == next.playRate &&
           first.reverse == next.reverse && first.pitch == next.pitch &&
           first.channelMode == next.channelMode &&
           near(next.offset, first.offset + firstLength * first.playRate);
}

bool continues(const Item& first, const Item& next) {
    if (!near(first.end(), next.position) || first.takes.empty()) return false;
    if (first.takes.size() != next.takes.size() || first.activeTake != next.activeTake) return false;
    for (size_t k = 0; k < first.takes.size(); ++k) {
        if (!continues(*first.takes[k], *next.takes[k], first.length)) return false;
    }
    return true;
}

// Appends the points of `from`, `shift` seconds later, to `into`; a point that repeats the last one
// (a split leaves one on each side of the cut) is dropped.
void appendPoints(EnvelopePoints& into, const EnvelopePoints& from, double shift) {
    for (EnvelopePoint point : from) {
        point.time += shift;
        if (!into.empty() && near(into.back().time, point.time) && into.back().value == point.value) continue;
        into.push_back(point);
    }
}

void mergeTake(Project& project, Take& into, Take& from, double shift) {
    for (const StretchMarker& marker : from.stretchMarkers) {
        const StretchMarker moved{marker.position + shift * into.playRate, marker.sourcePosition};
        // The marker a split left at each new edge meets its twin again: keep one.
        if (!into.stretchMarkers.empty() && std::fabs(into.stretchMarkers.back().position - moved.position) < 1e-9 &&
            std::fabs(into.stretchMarkers.back().sourcePosition - moved.sourcePosition) < 1e-9) {
            continue;
        }
        into.stretchMarkers.push_back(moved);
    }
    // Take envelopes are in take time, as the stretch markers.
    const double takeShift = shift * into.playRate;
    for (auto& envelope : from.envelopes) {
        Envelope* target = findEnvelope(into, envelope->name);
        if (!target) {
            // The envelope moves over whole, its points shifted.
            for (EnvelopePoint& point : envelope->points) point.time += takeShift;
            envelope->take = &into;
            into.envelopes.push_back(std::move(envelope));
            continue;
        }
        appendPoints(target->points, envelope->points, takeShift);
        if (project.selectedEnvelope == envelope.get()) project.selectedEnvelope = target;
    }
    from.envelopes.clear();
}

void merge(Project& project, Item& into, Item& from) {
    const double shift = from.position - into.position;
    for (size_t k = 0; k < into.takes.size(); ++k) mergeTake(project, *into.takes[k], *from.takes[k], shift);
    into.length = from.end() - into.position;
    into.fadeOut = from.fadeOut;
}

bool healTrack(Project& project, Track& track) {
    std::vector<std::unique_ptr<Item>> kept;
    kept.reserve(track.items.size());
    Item* open = nullptr;  // the last selected item kept, which the next selected one may continue
    bool healed = false;
    for (auto& item : track.items) {
        if (!item->selected || !editable(*item)) {
            kept.push_back(std::move(item));
            continue;
        }
        if (open && continues(*open, *item)) {
            merge(project, *open, *item);
            healed = true;
            continue;
        }
        open = item.get();
        kept.push_back(std::move(item));
    }
    track.items = std::move(kept);
    return healed;
}

}  // namespace

void healSplits(Host&, Project& project) {
    bool healed = false;
    for (const auto& track : project.tracks) healed = healTrack(project, *track) || healed;
    if (healed) project.structureChanged();
}

}  // namespace sim
