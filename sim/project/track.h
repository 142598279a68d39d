// A track of a project: its attributes, razor text, items (ordered by position) and envelopes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "envelope.h"
#include "fx_chain.h"
#include "item.h"
#include "live_objects.h"
#include "rpp_origin.h"

namespace sim {

struct Project;

struct Track : Live<Track> {
    static constexpr int defaultHeight = 80;  // pixels, when no height is set

    std::string name;
    std::string guid;
    bool master = false;
    bool selected = false;
    bool mute = false;
    int solo = 0;         // I_SOLO
    int folderDepth = 0;  // I_FOLDERDEPTH: 1 opens a folder, -N closes N levels
    int folderCompact = 0;
    int spacer = 0;
    int heightOverride = 0;  // 0: the default height
    int channels = 2;
    int automationMode = 0;
    double volume = 1.0;
    double pan = 0.0;
    std::string razorEdits;  // P_RAZOREDITS_EXT, as the host keeps it
    std::map<std::string, std::string> extData;  // P_EXT:key
    std::vector<std::unique_ptr<Item>> items;    // ordered by position
    std::vector<std::unique_ptr<Envelope>> envelopes;
    FxChain fx;       // <FXCHAIN
    FxChain inputFx;  // <FXCHAIN_REC: the record-input chain
    Project* project = nullptr;
    RppOrigin origin;

    // Where GetSetMediaTrackInfo hands out the attributes it computes ("I_TCPH", "I_SELECTED",
    // "P_RAZOREDITS"): valid until the next such call on the track.
    int intScratch = 0;
    std::string textScratch;

    // What the indexes of the project found; valid while they are fresh (Project::index()).
    int indexCache = -1;
    int depthCache = 0;
    Track* parentCache = nullptr;

    int height() const { return heightOverride > 0 ? heightOverride : defaultHeight; }
};

// The track envelope of that name, null when the track has none.
Envelope* findEnvelope(const Track& track, const std::string& name);

// Moves `item`, whose position just changed from `oldPosition`, to where it belongs among the track's
// items: past the items it now lies beyond, keeping its order among equal positions as a stable sort
// would.
void reorderItem(Track& track, const Item& item, double oldPosition);
// Inserts an item at its place by position (after the items at the same position).
Item& insertItem(Track& track, std::unique_ptr<Item> item);
// The index of `item` in the track's items, found near `position` (where the order has it); -1 when
// it is not there.
int itemIndex(const Track& track, const Item& item, double position);
inline int itemIndex(const Track& track, const Item& item) { return itemIndex(track, item, item.position); }

}  // namespace sim
