#include "commands/items/item_state.h"

#include <algorithm>
#include <vector>

#include "commands/items/channel_cycle.h"
#include "commands/items/volume_nudge_step.h"
#include "core/option_state.h"
#include "host/reaper_api.h"
#include "model/item.h"
#include "model/item_queries.h"
#include "model/track_queries.h"

namespace {

constexpr double kVolumeFloorDb = -100.0;
constexpr double kWheelStepDb = 1.0;
constexpr int kWheelUpAbove = 63;

// Channel modes of a take ("I_CHANMODE").
constexpr int kChannelsNormal = 0;
constexpr int kChannelsReversed = 1;

// All targets end alike: when any has the property, all lose it; otherwise all gain it.
template <class List, class Has, class Set>
void SetAllAlike(const List& targets, Has has, Set set) {
    const bool anyHas = std::any_of(targets.begin(), targets.end(), has);
    for (const auto& target : targets) set(target, !anyHas);
}

// The items' property made alike in one undo point; nothing for no items.
void ToggleItems(const std::vector<Item>& items, bool (Item::*has)() const, void (Item::*set)(bool),
                 const char* undoText) {
    if (items.empty()) return;
    Undo_BeginBlock();
    SetAllAlike(
        items, [has](const Item& item) { return (item.*has)(); },
        [set](Item item, bool on) { (item.*set)(on); });
    Undo_EndBlock(undoText, undo_state::all);
}

void ToggleSelectedTracksMute() {
    std::vector<MediaTrack*> tracks;
    GetSelected(tracks);
    if (tracks.empty()) return;
    Undo_BeginBlock();
    SetAllAlike(
        tracks, [](MediaTrack* track) { return GetMediaTrackInfo_Value(track, "B_MUTE") != 0.0; },
        [](MediaTrack* track, bool on) { SetMediaTrackInfo_Value(track, "B_MUTE", on ? 1.0 : 0.0); });
    Undo_EndBlock("Track Mute", undo_state::all);
}

// Adds `step` decibels to every selected item, by host index.
void NudgeSelectedItems(double step, bool floorAtMinimum) {
    const int count = CountSelectedMediaItems(nullptr);
    for (int i = 0; i < count; ++i) {
        MediaItem* handle = GetSelectedMediaItem(nullptr, i);
        if (!handle) continue;
        Item item(handle);
        item.volume_set(item.volume() + step);
        if (floorAtMinimum && item.volume() < kVolumeFloorDb) item.volume_set(kVolumeFloorDb);
    }
}

void NudgeVolume(double direction) {
    Undo_BeginBlock();
    const double step = VolumeNudgeStep() * direction;
    // Only lowering stops at the floor; raising stops at the item's own ceiling.
    NudgeSelectedItems(step, direction < 0.0);
    Undo_EndBlock("Nudge Item Volume", undo_state::items);
}

MediaItem_Take* SelectedActiveTake(int index) {
    MediaItem* item = GetSelectedMediaItem(nullptr, index);
    return item ? GetActiveTake(item) : nullptr;
}

// Steps the channel mode of each selected item's active take whose source is known.
void CycleChannels(int (*next)(int mode, int channels)) {
    Undo_BeginBlock();
    const int count = CountSelectedMediaItems(nullptr);
    for (int i = 0; i < count; ++i) {
        MediaItem_Take* take = SelectedActiveTake(i);
        if (!take) continue;
        PCM_source* source = GetMediaItemTake_Source(take);
        if (!source) continue;
        const int mode = ChannelModeFromHost(GetMediaItemTakeInfo_Value(take, "I_CHANMODE"));
        SetMediaItemTakeInfo_Value(take, "I_CHANMODE", next(mode, GetMediaSourceNumChannels(source)));
    }
    Undo_EndBlock("Cycle Take Channels", undo_state::all);
}

}  // namespace

void ZAV_Mute() {
    std::vector<Item> items;
    GetSelected(items);
    // Items take precedence: with items selected the tracks are never touched.
    if (items.empty()) {
        ToggleSelectedTracksMute();
        return;
    }
    ToggleItems(items, &Item::mute, &Item::mute_set, "Item Mute");
}

void ZAV_ItemLock() {
    std::vector<Item> items;
    GetSelected(items);
    ToggleItems(items, &Item::lock, &Item::lock_set, "Item Lock");
}

void ZAV_ItemLoop() {
    std::vector<Item> items;
    GetSelected(items);
    ToggleItems(items, &Item::loop, &Item::loop_set, "Item Loop");
}

void ZAV_NudgeItemVolumeUp() {
    NudgeVolume(1.0);
}

void ZAV_NudgeItemVolumeDown() {
    NudgeVolume(-1.0);
}

void ZAV_NudgeVolumeMouse() {
    // The wheel or relative controller value of the event that ran this command.
    const ActionData* self = FindAction("_OB_NUDGEVOLMOUSE");
    const int value = self ? self->lastValue : 0;
    const double step = value > kWheelUpAbove ? kWheelStepDb : -kWheelStepDb;
    std::vector<Item> items;
    GetSelected(items);
    for (Item& item : items) item.volume_set(item.volume() + step);
}

void ZAV_ToggleStereoChannel() {
    Undo_BeginBlock();
    const int count = CountSelectedMediaItems(nullptr);
    for (int i = 0; i < count; ++i) {
        MediaItem_Take* take = SelectedActiveTake(i);
        if (!take) continue;
        const int mode = ChannelModeFromHost(GetMediaItemTakeInfo_Value(take, "I_CHANMODE"));
        // Any mono or pair mode goes back to normal rather than to reversed.
        SetMediaItemTakeInfo_Value(take, "I_CHANMODE",
                                   mode == kChannelsNormal ? kChannelsReversed : kChannelsNormal);
    }
    Undo_EndBlock("Toggle Stereo Channels", undo_state::all);
}

void ZAV_CycleChannelsMono() {
    CycleChannels(&NextMonoMode);
}

void ZAV_CycleChannelsStereo() {
    CycleChannels(&NextStereoMode);
}
