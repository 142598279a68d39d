#include "model/envelope_visibility.h"

#include <string>

#include "model/chunk_reading.h"
#include "model/vis_flags.h"

namespace {

// The "VIS " line comes right after the chunk's first few lines.
constexpr std::size_t kPrefixSize = 200;

// The flags of the envelope's first "VIS " line, read from the beginning of its chunk when that
// holds the whole line, else from the whole chunk.
VisFlags readFlags(TrackEnvelope* envelope) {
    std::string chunk;
    const ChunkPart part = ReadStateChunkPrefix(envelope, kPrefixSize, chunk);
    if (part == ChunkPart::Whole) return ReadVisFlags(chunk);
    if (part == ChunkPart::Prefix) {
        const std::size_t flag = FindVisFlag(chunk);
        if (flag != std::string::npos && flag + 2 < chunk.size()) return ReadVisFlags(chunk);
    }
    if (!ReadStateChunk(envelope, chunk)) return VisFlags();
    return ReadVisFlags(chunk);
}

void setVisibility(TrackEnvelope* envelope, bool visible, bool isUndo) {
    std::string chunk;
    if (!ReadStateChunk(envelope, chunk)) return;
    if (SetVisFlag(chunk, visible)) SetEnvelopeStateChunk(envelope, chunk.c_str(), isUndo);
}

}  // namespace

bool GetEnvelopeVis(TrackEnvelope* envelope) {
    return readFlags(envelope).visible;
}

bool GetEnvelopeInMediaLane(TrackEnvelope* envelope) {
    return readFlags(envelope).inMediaLane;
}

void SetEnvelopeVis(TrackEnvelope* envelope, bool visible) {
    setVisibility(envelope, visible, false);
}

void HideEnvelope(TrackEnvelope* envelope) {
    setVisibility(envelope, false, true);
}

void HideEnvelopes(MediaItem* item) {
    std::string chunk;
    if (!ReadStateChunk(item, chunk)) return;
    if (HideAllVisFlags(chunk) > 0) SetItemStateChunk(item, chunk.c_str(), true);
}

void HideEnvelopes(MediaTrack* track) {
    const int count = CountTrackEnvelopes(track);
    for (int i = 0; i < count; ++i) {
        if (TrackEnvelope* envelope = GetTrackEnvelope(track, i)) HideEnvelope(envelope);
    }
}

bool IsAnyTrackEnvVisible() {
    const int tracks = CountTracks(nullptr);
    for (int t = 0; t < tracks; ++t) {
        MediaTrack* track = GetTrack(nullptr, t);
        if (!track) continue;
        const int count = CountTrackEnvelopes(track);
        for (int i = 0; i < count; ++i) {
            TrackEnvelope* envelope = GetTrackEnvelope(track, i);
            if (envelope && GetEnvelopeVis(envelope)) return true;
        }
    }
    return false;
}
