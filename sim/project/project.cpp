#include "project.h"

#include <algorithm>

namespace sim {

Project::Project() : master(std::make_unique<Track>()) {
    master->master = true;
    master->project = this;
    master->guid = guids.next();
}

void Project::freshenStructure() {
    if (m_structureFresh) return;
    m_index.items.clear();
    m_firstItemOf.clear();
    std::vector<Track*> folders;
    for (size_t t = 0; t < tracks.size(); ++t) {
        Track& track = *tracks[t];
        track.indexCache = static_cast<int>(t);
        track.depthCache = static_cast<int>(folders.size());
        track.parentCache = folders.empty() ? nullptr : folders.back();
        if (track.folderDepth > 0) {
            folders.push_back(&track);
        } else {
            for (int close = track.folderDepth; close < 0 && !folders.empty(); ++close) folders.pop_back();
        }
        m_firstItemOf.push_back(m_index.items.size());
        for (const auto& item : track.items) m_index.items.push_back(item.get());
    }
    m_structureFresh = true;
}

void Project::freshenSelection() {
    if (m_selectionFresh) return;
    m_index.selectedItems.clear();
    m_index.selectedTracks.clear();
    for (const auto& track : tracks) {
        if (track->selected) m_index.selectedTracks.push_back(track.get());
    }
    for (const auto& track : tracks) {
        for (const auto& item : track->items) {
            if (item->selected) m_index.selectedItems.push_back(item.get());
        }
    }
    m_selectionFresh = true;
}

void Project::itemSelectionChanged(const Item& item) {
    std::vector<Item*>& selected = m_index.selectedItems;
    if (!m_selectionFresh || item.selected || selected.empty() || selected.back() != &item) {
        selectionChanged();
        return;
    }
    selected.pop_back();
    changed();
}

const ProjectIndex& Project::index() {
    freshenStructure();
    freshenSelection();
    return m_index;
}

const std::vector<Item*>& Project::items() {
    freshenStructure();
    return m_index.items;
}

int Project::trackNumber(const Track& track) {
    if (track.project != this || track.master) return -1;
    freshenStructure();
    return track.indexCache;
}

int Project::trackDepth(const Track& track) {
    if (track.project != this || track.master) return 0;
    freshenStructure();
    return track.depthCache;
}

Track* Project::parentTrack(const Track& track) {
    if (track.project != this || track.master) return nullptr;
    freshenStructure();
    return track.parentCache;
}

void Project::moveItem(Item& item, double position) {
    Track* track = item.track;
    const double old = item.position;
    item.position = position;
    if (!track || track->project != this) {
        if (track) reorderItem(*track, item, old);
        structureChanged();
        return;
    }
    const int from = itemIndex(*track, item, old);
    reorderItem(*track, item, old);
    const int to = from < 0 ? -1 : itemIndex(*track, item);
    if (to == from) {
        // Still in its place: neither part of the index changes.
        changed();
        return;
    }
    // Moved within its track: the same turn of the track's stretch of the item list keeps the structure
    // part fresh; the selected items change order only when the item is one of them.
    const size_t number = static_cast<size_t>(track->indexCache);
    if (m_structureFresh && from >= 0 && to >= 0 && number < m_firstItemOf.size()) {
        const size_t first = m_firstItemOf[number];
        const size_t a = first + static_cast<size_t>(from);
        const size_t b = first + static_cast<size_t>(to);
        auto& order = m_index.items;
        if (std::max(a, b) < order.size() && order[a] == &item) {
            const auto at = [&](size_t i) { return order.begin() + static_cast<std::ptrdiff_t>(i); };
            if (a < b) std::rotate(at(a), at(a + 1), at(b + 1));
            else std::rotate(at(b), at(a), at(a + 1));
        } else {
            m_structureFresh = false;
        }
    } else {
        m_structureFresh = false;
    }
    if (item.selected || !m_structureFresh) m_selectionFresh = false;
    changed();
}

Track& Project::addTrack(const std::string& name) {
    Track& track = insertTrack(static_cast<int>(tracks.size()));
    track.name = name;
    return track;
}

Track& Project::insertTrack(int index) {
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(tracks.size())));
    Track& track = **tracks.insert(tracks.begin() + at, std::make_unique<Track>());
    track.project = this;
    track.guid = guids.next();
    structureChanged();
    return track;
}

Item& Project::addItem(Track& track, double position, double length) {
    auto item = std::make_unique<Item>();
    item->position = position;
    item->length = length;
    item->guid = guids.next();
    Item& added = insertItem(track, std::move(item));
    structureChanged();
    return added;
}

Take& Project::addTake(Item& item) {
    item.takes.push_back(std::make_unique<Take>());
    Take& take = *item.takes.back();
    take.item = &item;
    take.guid = guids.next();
    changed();
    return take;
}

Envelope& Project::newEnvelope(std::vector<std::unique_ptr<Envelope>>& list, const std::string& name,
                               const std::string& chunkName) {
    // Built-in envelopes come before the FX parameter envelopes, as the project text holds them.
    auto place = list.end();
    while (place != list.begin() && (*(place - 1))->isFx()) --place;
    Envelope& envelope = **list.insert(place, std::make_unique<Envelope>());
    envelope.name = name;
    envelope.chunkName = chunkName;
    envelope.guid = guids.next();
    changed();
    return envelope;
}

Envelope& Project::addEnvelope(Track& track, const std::string& name, const std::string& chunkName) {
    Envelope& envelope = newEnvelope(track.envelopes, name, chunkName);
    envelope.track = &track;
    return envelope;
}

Envelope& Project::addEnvelope(Take& take, const std::string& name, const std::string& chunkName) {
    Envelope& envelope = newEnvelope(take.envelopes, name, chunkName);
    envelope.take = &take;
    return envelope;
}

void Project::forgetEnvelopesOf(const Take& take) {
    for (const auto& envelope : take.envelopes) {
        if (selectedEnvelope == envelope.get()) selectedEnvelope = nullptr;
    }
}

void Project::forgetEnvelopesOf(const Item& item) {
    for (const auto& take : item.takes) forgetEnvelopesOf(*take);
}

bool Project::deleteItem(Track& track, const Item& item) {
    const int at = itemIndex(track, item);
    if (at < 0) return false;
    forgetEnvelopesOf(item);
    track.items.erase(track.items.begin() + at);
    structureChanged();
    return true;
}

void Project::deleteTrack(const Track& track) {
    auto found = std::find_if(tracks.begin(), tracks.end(), [&](const auto& t) { return t.get() == &track; });
    if (found == tracks.end()) return;
    for (const auto& envelope : track.envelopes) {
        if (selectedEnvelope == envelope.get()) selectedEnvelope = nullptr;
    }
    for (const auto& item : track.items) forgetEnvelopesOf(*item);
    tracks.erase(found);
    structureChanged();
}

Track* Project::track(int index) const {
    return index >= 0 && static_cast<size_t>(index) < tracks.size() ? tracks[static_cast<size_t>(index)].get()
                                                                     : nullptr;
}

Project* projectOf(const Track* track) { return track ? track->project : nullptr; }
Project* projectOf(const Item* item) { return item ? projectOf(item->track) : nullptr; }
Project* projectOf(const Take* take) { return take ? projectOf(take->item) : nullptr; }
Project* projectOf(const Envelope* envelope) {
    if (!envelope) return nullptr;
    return envelope->track ? projectOf(envelope->track) : projectOf(envelope->take);
}

}  // namespace sim
