// One project tab of the headless host: its tracks (the master apart), cursors, time selection, loop,
// tempo, and the indexes that keep access by number O(1).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "envelope.h"
#include "grid.h"
#include "guid.h"
#include "item.h"
#include "markers.h"
#include "project_view.h"
#include "render_settings.h"
#include "rpp_origin.h"
#include "state/config_vars.h"
#include "state/locking.h"
#include "state/transport.h"
#include "track.h"

namespace sim {

struct TimeRange {
    double start = 0.0;
    double end = 0.0;
};

// Every item, selected item and selected track by number. It has two parts, each built when asked for
// after its own kind of change: the structure part (`items`, and each track's number, depth and parent
// in Track::indexCache, depthCache and parentCache) and the selection part (`selectedItems`,
// `selectedTracks`). A selection change leaves the structure part as it is.
struct ProjectIndex {
    std::vector<Item*> items;  // project order: track by track, in item order
    std::vector<Item*> selectedItems;  // the same order
    std::vector<Track*> selectedTracks;
};

struct Project {
    Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    std::string file;  // empty for an unsaved project
    ProjectSettings settings;
    int stateChangeCount = 0;
    // Of the changes counted, those of what is shown only (the edit cursor moving, the tab becoming
    // current): they leave a saved project clean.
    int viewChanges = 0;

    std::unique_ptr<Track> master;
    std::vector<std::unique_ptr<Track>> tracks;
    double cursor = 0.0;
    TimeRange timeSelection;
    TimeRange loop;
    double tempo = 120.0;  // beats per minute
    Markers markers;
    RenderSettings render;  // render settings and render metadata
    Envelope* selectedEnvelope = nullptr;
    GuidSource guids;
    RppOrigin origin;
    ProjectView view;
    Transport transport;
    Locking locking;
    ProjectGrid grid;  // a setting of the tab: the GRID line of the project text is kept as text

    // Every change moves the state change count. A change to which tracks or items there are, their
    // order or folder depths must call structureChanged() instead, and a change of which items or
    // tracks are selected selectionChanged(): they drop the parts of the index they make stale.
    void changed() { ++stateChangeCount; }
    void structureChanged() {
        m_structureFresh = false;
        selectionChanged();
    }
    void selectionChanged() {
        m_selectionFresh = false;
        changed();
    }
    // The same for one item's selection flag. Unselecting the last selected item (a walk over the
    // selection from its end) keeps the selection part fresh, so that the walk stays linear.
    void itemSelectionChanged(const Item& item);
    // Both parts of the index, fresh.
    const ProjectIndex& index();
    // The structure part alone: every item in project order. Track numbers, depths and parents are
    // fresh too, also through the three functions below.
    const std::vector<Item*>& items();
    int trackNumber(const Track& track);  // 0-based; -1 for a track not in the project
    int trackDepth(const Track& track);
    Track* parentTrack(const Track& track);

    // Moves an item of the project to `position`, keeping its track's items in order: the item is moved
    // past the items it now lies beyond, in O(log n + distance moved). The structure part of the index
    // stays fresh (moved the same way when the item changes place); the selection part is dropped only
    // when a selected item changes place.
    void moveItem(Item& item, double position);

    // Building: objects with GUIDs and owners set.
    Track& addTrack(const std::string& name = {});
    Track& insertTrack(int index);  // at `index`, kept within 0..the track count
    Item& addItem(Track& track, double position, double length);
    Take& addTake(Item& item);
    Envelope& addEnvelope(Track& track, const std::string& name, const std::string& chunkName);
    Envelope& addEnvelope(Take& take, const std::string& name, const std::string& chunkName);

    // Removing: the selected envelope is let go when it goes with the object.
    bool deleteItem(Track& track, const Item& item);
    void deleteTrack(const Track& track);

    // The track by its 0-based number; null out of range.
    Track* track(int index) const;

private:
    void freshenStructure();
    void freshenSelection();
    Envelope& newEnvelope(std::vector<std::unique_ptr<Envelope>>& list, const std::string& name,
                          const std::string& chunkName);
    void forgetEnvelopesOf(const Take& take);
    void forgetEnvelopesOf(const Item& item);

    ProjectIndex m_index;
    std::vector<size_t> m_firstItemOf;  // by track number: where its items start in m_index.items
    bool m_structureFresh = false;
    bool m_selectionFresh = false;
};

// The project an object belongs to (null for a loose object).
Project* projectOf(const Track* track);
Project* projectOf(const Item* item);
Project* projectOf(const Take* take);
Project* projectOf(const Envelope* envelope);

}  // namespace sim
