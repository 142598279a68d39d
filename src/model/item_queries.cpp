#include "model/item_queries.h"

#include "model/item_range.h"

namespace {

template <class List>
void appendSelected(List& items, ReaProject* project) {
    const int count = CountSelectedMediaItems(project);
    for (int i = 0; i < count; ++i) {
        if (MediaItem* item = GetSelectedMediaItem(project, i)) items.emplace_back(item);
    }
}

// Appends the items of the track for which keep(Item) holds, in the track's item order.
template <class List, class Keep>
void appendTrackItems(MediaTrack* track, List& items, Keep keep) {
    const int count = CountTrackMediaItems(track);
    for (int i = 0; i < count; ++i) {
        MediaItem* item = GetTrackMediaItem(track, i);
        if (item && keep(Item(item))) items.emplace_back(item);
    }
}

auto inRange(double start, double end) {
    return [start, end](const Item& item) {
        const double position = item.position();
        return ItemInRange(position, position + item.length(), start, end);
    };
}

}  // namespace

void GetSelected(std::vector<MediaItem*>& items) {
    GetSelected(nullptr, items);
}

void GetSelected(ReaProject* project, std::vector<MediaItem*>& items) {
    items.clear();
    appendSelected(items, project);
}

void GetSelected(std::vector<Item>& items) {
    items.clear();
    appendSelected(items, nullptr);
}

void Get(const std::vector<MediaItem*>& items, double& start, double& end) {
    bool first = true;
    for (MediaItem* handle : items) {
        const Item item(handle);
        const double position = item.position();
        const double itemEnd = position + item.length();
        if (first || position < start) start = position;
        if (first || itemEnd > end) end = itemEnd;
        first = false;
    }
}

void Get(MediaTrack* track, std::vector<MediaItem*>& items, double start, double end) {
    appendTrackItems(track, items, inRange(start, end));
}

void Get(MediaTrack* track, std::vector<Item>& items, double start, double end) {
    appendTrackItems(track, items, inRange(start, end));
}

void GetSelectedTrackItems(MediaTrack* track, std::vector<Item>& items) {
    items.clear();
    appendTrackItems(track, items, [](const Item& item) { return item.selected(); });
}

void GetSelectedTrackItems(MediaTrack* track, std::vector<Item>& items, double start, double end) {
    items.clear();
    const auto inside = inRange(start, end);
    appendTrackItems(track, items, [&inside](const Item& item) { return item.selected() && inside(item); });
}

void GetTrackItems(MediaTrack* track, std::vector<Item>& items, double start, double end) {
    items.clear();
    appendTrackItems(track, items, inRange(start, end));
}
