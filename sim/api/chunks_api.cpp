// State chunks of tracks, items and envelopes: the object in the host's text form, and setting an
// object from such a text.
#include <algorithm>
#include <cstring>
#include <string>

#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/handle.h"
#include "projectfile/chunks.h"

namespace sim {

namespace {

// The whole chunk when it fits. A buffer too small for it gets as much as fits, NUL-terminated, and
// the call fails: a caller must never take a cut chunk for the object's state.
bool copyChunk(const std::string& chunk, char* buffer, int size) {
    if (!buffer || size <= 0) return false;
    const std::size_t room = static_cast<std::size_t>(size);
    const std::size_t copied = std::min(chunk.size(), room - 1);
    std::memcpy(buffer, chunk.data(), copied);
    buffer[copied] = '\0';
    return chunk.size() < room;
}

bool getTrackStateChunk(MediaTrack* handle, char* buffer, int size, bool) {
    const Track* track = fromHandle<Track>(handle);
    return track && copyChunk(projectfile::trackChunk(*track), buffer, size);
}

bool setTrackStateChunk(MediaTrack* handle, const char* text, bool) {
    Track* track = fromHandle<Track>(handle);
    if (!track || !text || !projectfile::applyTrackChunk(*track, text)) return false;
    // The sources read from the chunk are files the host knows: their lengths are the files' own.
    Host::current().media.applyTo(*track);
    return true;
}

bool getItemStateChunk(MediaItem* handle, char* buffer, int size, bool) {
    const Item* item = fromHandle<Item>(handle);
    return item && copyChunk(projectfile::itemChunk(*item), buffer, size);
}

bool setItemStateChunk(MediaItem* handle, const char* text, bool) {
    Item* item = fromHandle<Item>(handle);
    if (!item || !text || !projectfile::applyItemChunk(*item, text)) return false;
    Host::current().media.applyTo(*item);
    return true;
}

bool getEnvelopeStateChunk(TrackEnvelope* handle, char* buffer, int size, bool) {
    const Envelope* envelope = fromHandle<Envelope>(handle);
    return envelope && copyChunk(projectfile::envelopeChunk(*envelope), buffer, size);
}

bool setEnvelopeStateChunk(TrackEnvelope* handle, const char* text, bool) {
    Envelope* envelope = fromHandle<Envelope>(handle);
    return envelope && text && projectfile::applyEnvelopeChunk(*envelope, text);
}

}  // namespace

void provideChunksApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<GetTrackStateChunk, &getTrackStateChunk>();
    table.provide<SetTrackStateChunk, &setTrackStateChunk>();
    table.provide<GetItemStateChunk, &getItemStateChunk>();
    table.provide<SetItemStateChunk, &setItemStateChunk>();
    table.provide<GetEnvelopeStateChunk, &getEnvelopeStateChunk>();
    table.provide<SetEnvelopeStateChunk, &setEnvelopeStateChunk>();
}

}  // namespace sim
