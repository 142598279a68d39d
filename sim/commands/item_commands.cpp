#include "commands/item_commands.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "commands/edit_targets.h"
#include "commands/heal_splits.h"
#include "commands/host_commands.h"
#include "commands/selection_writes.h"
#include "project/project.h"
#include "project/split.h"

namespace sim {

namespace {

// The source position `sourcePosition` seen from the other end of a source `length` long.
double mirrored(double sourcePosition, double length) {
    return length - sourcePosition;
}

// 41051 Item properties: Toggle take reverse. The active take plays its source backwards: its start
// offset now counts from the source's end, and its stretch markers turn round with the material.
void toggleTakeReverse(Host&, Project& project) {
    for (Item* item : editableSelectedItems(project)) {
        Take* take = item->active();
        if (!take || take->source->isMidi()) continue;
        // Without the media file the length is not known: the source is at least as long as the take
        // plays it, and the host would write the reversed take with the source's length.
        if (!(take->source->length > 0.0))
            take->source->length = take->offset + item->length * take->playRate;
        const double sourceLength = take->source->length;
        double offset = mirrored(take->offset + item->length * take->playRate, sourceLength);
        if (item->loopSource && sourceLength > 0) {
            offset = std::fmod(offset, sourceLength);
            if (offset < 0) offset += sourceLength;
        }
        take->offset = offset;
        take->reverse = !take->reverse;
        for (StretchMarker& marker : take->stretchMarkers) {
            marker.position = item->length * take->playRate - marker.position;
            marker.sourcePosition = mirrored(marker.sourcePosition, sourceLength);
        }
        std::reverse(take->stretchMarkers.begin(), take->stretchMarkers.end());
        project.changed();
    }
}

// 40289 Item: Unselect all items.
void unselectAllItems(Host&, Project& project) {
    selectItemsWhere(project, [](const Item&) { return false; });
}

bool overlaps(const Item& item, const TimeRange& range) {
    return item.position < range.end && item.end() > range.start;
}

// 40717 Item: Select all items in current time selection: every item on every track that overlaps
// the time selection joins the selection.
void selectItemsInTimeSelection(Host&, Project& project) {
    const TimeRange range = project.timeSelection;
    if (!(range.end > range.start)) return;
    selectItemsWhere(project, [range](const Item& item) { return item.selected || overlaps(item, range); });
}

// 40061 Item: Split items at time selection. Each selected item is cut at the time selection's
// edges; the pieces inside stay selected, those outside are unselected.
void splitAtTimeSelection(Host&, Project& project) {
    const TimeRange range = project.timeSelection;
    if (!(range.end > range.start)) return;
    bool split = false;
    for (Item* item : editableSelectedItems(project)) {
        if (!overlaps(*item, range)) continue;
        Item* inside = item;
        if (Item* right = splitItem(project, *item, range.start)) {
            item->selected = false;
            inside = right;
            split = true;
        }
        if (Item* after = splitItem(project, *inside, range.end)) {
            after->selected = false;
            split = true;
        }
    }
    if (split) project.selectionChanged();
}

// 40652 Item properties: Set item rate to 1.0. The item keeps playing the same material, so it
// grows or shrinks by the old rate. Stretch markers and take envelope points, in take time, stay where
// they are in the material.
void resetRate(Host&, Project& project) {
    for (Item* item : editableSelectedItems(project)) {
        Take* take = item->active();
        if (!take || take->playRate == 1.0) continue;
        const double factor = take->playRate;
        take->playRate = 1.0;
        item->length *= factor;
        project.changed();
    }
}

// 40653 Item properties: Reset item pitch.
void resetPitch(Host&, Project& project) {
    bool changed = false;
    for (Item* item : editableSelectedItems(project)) {
        Take* take = item->active();
        if (!take || take->pitch == 0.0) continue;
        take->pitch = 0.0;
        changed = true;
    }
    if (changed) project.changed();
}

// 41844 Item: Remove all stretch markers.
void removeStretchMarkers(Host&, Project& project) {
    bool changed = false;
    for (Item* item : editableSelectedItems(project)) {
        Take* take = item->active();
        if (!take || take->stretchMarkers.empty()) continue;
        take->stretchMarkers.clear();
        changed = true;
    }
    if (changed) project.changed();
}

// 41193 Item: Remove fade in and fade out, the automatic ones included.
void removeFades(Host&, Project& project) {
    bool changed = false;
    for (Item* item : editableSelectedItems(project)) {
        for (Fade* fade : {&item->fadeIn, &item->fadeOut}) {
            changed = changed || fade->length != 0.0 || fade->autoLength != -1.0;
            fade->length = 0.0;
            fade->autoLength = -1.0;
        }
    }
    if (changed) project.changed();
}

}  // namespace

void defineItemCommands(HostCommands& commands) {
    commands.define(41051, &toggleTakeReverse);
    commands.define(40289, &unselectAllItems);
    commands.define(40717, &selectItemsInTimeSelection);
    commands.define(40061, &splitAtTimeSelection);
    commands.define(40652, &resetRate);
    commands.define(40653, &resetPitch);
    commands.define(41844, &removeStretchMarkers);
    commands.define(41193, &removeFades);
    commands.define(40548, &healSplits);
}

}  // namespace sim
