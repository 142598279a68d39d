// The host's clipboard: copies of items placed relative to each other in time and across tracks,
// pasted at a time and onto a track; or whole tracks; or envelope points.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "envelope.h"
#include "item.h"

namespace sim {

struct Project;

struct ClipboardItem {
    int trackOffset = 0;      // tracks below the first track copied from
    double timeOffset = 0.0;  // seconds after the start of the earliest item copied
    std::unique_ptr<Item> item;
};

// It holds one kind of thing at a time: a copy of one kind replaces whatever it held.
struct Clipboard {
    std::vector<ClipboardItem> items;
    std::vector<std::string> tracks;  // state chunks of whole tracks, in track order
    EnvelopePoints points;            // times from the start of what was copied

    void clear() {
        items.clear();
        tracks.clear();
        points.clear();
    }
};

// Replaces the clipboard with the project's selected items; false, with the clipboard left as it was,
// when no item is selected.
bool copySelectedItems(Project& project, Clipboard& clipboard);
// The same, and the selected items are deleted.
bool cutSelectedItems(Project& project, Clipboard& clipboard);

// Pastes copies of the clipboard's items with the earliest at `position` and the first track at track
// `trackIndex` (0-based), adding tracks where the copies reach past the last. The pasted items become
// the item selection; they are returned in clipboard order (none for an empty clipboard).
std::vector<Item*> paste(Project& project, const Clipboard& clipboard, double position, int trackIndex);

}  // namespace sim
