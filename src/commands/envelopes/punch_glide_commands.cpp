#include "commands/envelopes/punch_glide_commands.h"

#include <vector>

#include "commands/envelopes/punch_glide.h"
#include "host/reaper_api.h"
#include "model/envelope_visibility.h"
#include "model/item.h"
#include "model/item_queries.h"
#include "model/razor_edit.h"
#include "model/track_queries.h"

namespace {

enum class Filter { Visible, All, Razor };

using Operation = void (*)(TrackEnvelope*, double, double);

struct EnvelopeEdit {
    Operation operation;
    Filter filter;
    bool fromCursor;  // with neither razor edits nor selected items, punch at the edit cursor
    const char* undoText;
};

bool takesTrackEnvelope(Filter filter, TrackEnvelope* env) {
    switch (filter) {
        case Filter::All:
            return true;
        case Filter::Visible:
            return GetEnvelopeVis(env);
        case Filter::Razor:
            return GetEnvelopeVis(env) && GetEnvelopeInMediaLane(env);
    }
    return false;
}

bool takesTakeEnvelope(Filter filter, TrackEnvelope* env) {
    return filter == Filter::All || GetEnvelopeVis(env);
}

void onTrackEnvelopes(const EnvelopeEdit& edit, MediaTrack* track, double start, double end) {
    const int count = CountTrackEnvelopes(track);
    for (int i = 0; i < count; ++i) {
        TrackEnvelope* env = GetTrackEnvelope(track, i);
        if (env && takesTrackEnvelope(edit.filter, env)) edit.operation(env, start, end);
    }
}

// An item without an active take has no take envelopes.
void onTakeEnvelopes(const EnvelopeEdit& edit, MediaItem* item, double start, double end) {
    MediaItem_Take* take = GetActiveTake(item);
    if (!take) return;
    const int count = CountTakeEnvelopes(take);
    for (int i = 0; i < count; ++i) {
        TrackEnvelope* env = GetTakeEnvelope(take, i);
        if (env && takesTakeEnvelope(edit.filter, env)) edit.operation(env, start, end);
    }
}

void onRazorEdits(const EnvelopeEdit& edit) {
    std::vector<RazorEdit> areas;
    Get(areas);
    for (RazorEdit& area : areas) {
        if (area.isEnvelope) {
            // The area names its envelope: whatever the filter. An unknown GUID names none.
            if (area.envelope) edit.operation(area.envelope, area.start, area.end);
        } else {
            onTrackEnvelopes(edit, area.track, area.start, area.end);
        }
        area.GetItems();
        for (MediaItem* item : area.items) onTakeEnvelopes(edit, item, area.start, area.end);
    }
}

void onSelectedItems(const EnvelopeEdit& edit, const std::vector<MediaItem*>& items) {
    for (MediaItem* handle : items) {
        const Item item(handle);
        const double start = item.position(), end = item.end();
        onTrackEnvelopes(edit, GetMediaItem_Track(handle), start, end);
        onTakeEnvelopes(edit, handle, start, end);
    }
}

void atEditCursor(const EnvelopeEdit& edit) {
    const double cursor = GetCursorPosition();
    if (TrackEnvelope* selected = GetSelectedEnvelope(nullptr)) edit.operation(selected, cursor, cursor);
    if (edit.filter == Filter::Razor) return;
    std::vector<MediaTrack*> tracks;
    GetSelected(tracks);
    for (MediaTrack* track : tracks) onTrackEnvelopes(edit, track, cursor, cursor);
}

void run(const EnvelopeEdit& edit) {
    Undo_BeginBlock();
    if (RazorEditExists()) {
        onRazorEdits(edit);
    } else {
        std::vector<MediaItem*> items;
        GetSelected(items);
        if (!items.empty() || !edit.fromCursor) {
            onSelectedItems(edit, items);
        } else {
            atEditCursor(edit);
        }
    }
    Undo_EndBlock(edit.undoText, -1);
}

}  // namespace

void ZAV_PunchVisibleEnvelopes() {
    run({&PunchEnvelope, Filter::Visible, true, "OB: Punch Visible Envelopes to Selection"});
}
void ZAV_PunchAllEnvelopes() {
    run({&PunchEnvelope, Filter::All, true, "OB: Punch All Envelopes to Selection"});
}
void ZAV_PunchRazorEnvelopes() {
    run({&PunchEnvelope, Filter::Razor, true, "OB: Punch Selected Envelopes to Selection"});
}
void ZAV_GlideVisibleEnvelopes() {
    run({&GlideEnvelope, Filter::Visible, false, "OB: Glide Visible Envelopes to Selection"});
}
void ZAV_GlideAllEnvelopes() {
    run({&GlideEnvelope, Filter::All, false, "OB: Glide All Envelopes to Selection"});
}
void ZAV_GlideRazorEnvelopes() {
    run({&GlideEnvelope, Filter::Razor, false, "OB: Glide Selected Envelopes to Selection"});
}
