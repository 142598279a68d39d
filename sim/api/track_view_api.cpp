// Tracks as the track list shows them: inserting and deleting one, and the last touched track.
#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/handle.h"
#include "project/last_touched.h"

namespace sim {

namespace {

// Into the current project, the only one the host's function names. The host's preferences for new
// tracks add no envelopes or FX by default, so `wantDefaults` makes no difference here.
void insertTrackAtIndex(int index, bool) {
    Host::current().currentProject().insertTrack(index);
}

// The master track cannot be deleted.
void deleteTrack(MediaTrack* handle) {
    Track* track = fromHandle<Track>(handle);
    if (!track || track->master || !track->project) return;
    track->project->deleteTrack(*track);
}

MediaTrack* getLastTouchedTrack() {
    return handle<MediaTrack>(lastTouchedTrack(Host::current().currentProject()));
}

}  // namespace

void provideTrackViewApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<InsertTrackAtIndex, &insertTrackAtIndex>();
    table.provide<DeleteTrack, &deleteTrack>();
    table.provide<GetLastTouchedTrack, &getLastTouchedTrack>();
}

}  // namespace sim
