// Items, takes and sources: enumeration in project order, selection, attributes by name, splitting,
// stretch markers and MIDI extents.
#include "api/provide.h"
#include "commands/selection_writes.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/handle.h"
#include "project/split.h"
#include "project/values.h"

namespace sim {

namespace {

Track* trackOf(MediaTrack* handle) { return fromHandle<Track>(handle); }
Item* itemOf(MediaItem* handle) { return fromHandle<Item>(handle); }
Take* takeOf(MediaItem_Take* handle) { return fromHandle<Take>(handle); }
MediaItem* handleOf(Item* item) { return handle<MediaItem>(item); }
MediaItem_Take* handleOf(Take* take) { return handle<MediaItem_Take>(take); }

template <class T>
T* at(const std::vector<T*>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

int countMediaItems(ReaProject* proj) {
    return static_cast<int>(Host::current().project(proj).items().size());
}

MediaItem* getMediaItem(ReaProject* proj, int index) {
    return handleOf(at(Host::current().project(proj).items(), index));
}

int countSelectedMediaItems(ReaProject* proj) {
    return static_cast<int>(Host::current().project(proj).index().selectedItems.size());
}

MediaItem* getSelectedMediaItem(ReaProject* proj, int index) {
    return handleOf(at(Host::current().project(proj).index().selectedItems, index));
}

bool isMediaItemSelected(MediaItem* handle) {
    const Item* item = itemOf(handle);
    return item && item->selected;
}

void setMediaItemSelected(MediaItem* handle, bool selected) {
    if (Item* item = itemOf(handle)) setItemValue(*item, "B_UISEL", selected ? 1 : 0);
}

void selectAllMediaItems(ReaProject* proj, bool selected) {
    selectItemsWhere(Host::current().project(proj), [selected](const Item&) { return selected; });
}

int countTrackMediaItems(MediaTrack* handle) {
    const Track* track = trackOf(handle);
    return track ? static_cast<int>(track->items.size()) : 0;
}

MediaItem* getTrackMediaItem(MediaTrack* handle, int index) {
    const Track* track = trackOf(handle);
    if (!track || index < 0 || static_cast<size_t>(index) >= track->items.size()) return nullptr;
    return handleOf(track->items[static_cast<size_t>(index)].get());
}

MediaTrack* getMediaItemTrack(MediaItem* handle) {
    const Item* item = itemOf(handle);
    return item ? sim::handle<MediaTrack>(item->track) : nullptr;
}

double getMediaItemInfoValue(MediaItem* handle, const char* name) {
    const Item* item = itemOf(handle);
    return item && name ? itemValue(*item, name).value_or(0.0) : 0.0;
}

bool setMediaItemInfoValue(MediaItem* handle, const char* name, double value) {
    Item* item = itemOf(handle);
    return item && name && setItemValue(*item, name, value);
}

MediaItem* splitMediaItem(MediaItem* handle, double position) {
    Item* item = itemOf(handle);
    Project* project = projectOf(item);
    return project ? handleOf(splitItem(*project, *item, position)) : nullptr;
}

bool deleteTrackMediaItem(MediaTrack* trackHandle, MediaItem* itemHandle) {
    Track* track = trackOf(trackHandle);
    const Item* item = itemOf(itemHandle);
    if (!track || !item || item->track != track || !track->project) return false;
    return track->project->deleteItem(*track, *item);
}

int countTakes(MediaItem* handle) {
    const Item* item = itemOf(handle);
    return item ? static_cast<int>(item->takes.size()) : 0;
}

MediaItem_Take* getTake(MediaItem* handle, int index) {
    const Item* item = itemOf(handle);
    if (!item || index < 0 || static_cast<size_t>(index) >= item->takes.size()) return nullptr;
    return handleOf(item->takes[static_cast<size_t>(index)].get());
}

MediaItem_Take* getActiveTake(MediaItem* handle) {
    const Item* item = itemOf(handle);
    return item ? handleOf(item->active()) : nullptr;
}

void setActiveTake(MediaItem_Take* handle) {
    const Take* take = takeOf(handle);
    if (!take || !take->item) return;
    const double index = takeValue(*take, "IP_TAKENUMBER").value_or(-1);
    if (index >= 0) setItemValue(*take->item, "I_CURTAKE", index);
}

MediaItem* getMediaItemTakeItem(MediaItem_Take* handle) {
    const Take* take = takeOf(handle);
    return take ? handleOf(take->item) : nullptr;
}

double getMediaItemTakeInfoValue(MediaItem_Take* handle, const char* name) {
    const Take* take = takeOf(handle);
    return take && name ? takeValue(*take, name).value_or(0.0) : 0.0;
}

bool setMediaItemTakeInfoValue(MediaItem_Take* handle, const char* name, double value) {
    Take* take = takeOf(handle);
    return take && name && setTakeValue(*take, name, value);
}

PCM_source* getMediaItemTakeSource(MediaItem_Take* handle) {
    const Take* take = takeOf(handle);
    return take ? sim::handle<PCM_source>(take->source.get()) : nullptr;
}

int getMediaSourceNumChannels(PCM_source* handle) {
    const Source* source = fromHandle<Source>(handle);
    return source ? source->channels : 0;
}

bool takeIsMidi(MediaItem_Take* handle) {
    const Take* take = takeOf(handle);
    return take && take->source && take->source->isMidi();
}

bool midiSetItemExtents(MediaItem* handle, double startQN, double endQN) {
    Item* item = itemOf(handle);
    Project* project = projectOf(item);
    if (!project || !item->active() || !item->active()->source->isMidi() || !(endQN >= startQN)) return false;
    const double secondsPerQN = 60.0 / project->tempo;
    setItemValue(*item, "D_POSITION", startQN * secondsPerQN);
    setItemValue(*item, "D_LENGTH", (endQN - startQN) * secondsPerQN);
    return true;
}

int setTakeStretchMarker(MediaItem_Take* handle, int index, double position, const double* sourcePosition) {
    Take* take = takeOf(handle);
    if (!take) return -1;
    const int result = index < 0 ? addStretchMarker(*take, position, sourcePosition)
                                 : moveStretchMarker(*take, index, position, sourcePosition);
    if (result >= 0) {
        if (Project* project = projectOf(take)) project->changed();
    }
    return result;
}

}  // namespace

void provideItemsApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<CountMediaItems, &countMediaItems>();
    table.provide<GetMediaItem, &getMediaItem>();
    table.provide<CountSelectedMediaItems, &countSelectedMediaItems>();
    table.provide<GetSelectedMediaItem, &getSelectedMediaItem>();
    table.provide<IsMediaItemSelected, &isMediaItemSelected>();
    table.provide<SetMediaItemSelected, &setMediaItemSelected>();
    table.provide<SelectAllMediaItems, &selectAllMediaItems>();
    table.provide<CountTrackMediaItems, &countTrackMediaItems>();
    table.provide<GetTrackMediaItem, &getTrackMediaItem>();
    table.provide<GetMediaItem_Track, &getMediaItemTrack>();
    table.provide<GetMediaItemInfo_Value, &getMediaItemInfoValue>();
    table.provide<SetMediaItemInfo_Value, &setMediaItemInfoValue>();
    table.provide<SplitMediaItem, &splitMediaItem>();
    table.provide<DeleteTrackMediaItem, &deleteTrackMediaItem>();
    table.provide<CountTakes, &countTakes>();
    table.provide<GetTake, &getTake>();
    table.provide<GetActiveTake, &getActiveTake>();
    table.provide<SetActiveTake, &setActiveTake>();
    table.provide<GetMediaItemTake_Item, &getMediaItemTakeItem>();
    table.provide<GetMediaItemTakeInfo_Value, &getMediaItemTakeInfoValue>();
    table.provide<SetMediaItemTakeInfo_Value, &setMediaItemTakeInfoValue>();
    table.provide<GetMediaItemTake_Source, &getMediaItemTakeSource>();
    table.provide<GetMediaSourceNumChannels, &getMediaSourceNumChannels>();
    table.provide<TakeIsMIDI, &takeIsMidi>();
    table.provide<MIDI_SetItemExtents, &midiSetItemExtents>();
    table.provide<SetTakeStretchMarker, &setTakeStretchMarker>();
}

}  // namespace sim
