#include <vector>

#include "commands/tracks/track_heights.h"
#include "commands/tracks/track_view.h"
#include "model/track_queries.h"

namespace {

int height(MediaTrack* track) {
    return static_cast<int>(GetMediaTrackInfo_Value(track, "I_TCPH"));
}
void setHeight(MediaTrack* track, int pixels) {
    SetMediaTrackInfo_Value(track, "I_HEIGHTOVERRIDE", pixels);
}

void resize(bool selectedOnly, int (*step)(int)) {
    std::vector<MediaTrack*> tracks;
    if (selectedOnly) {
        GetSelected(tracks);
    } else {
        GetAll(tracks);
    }
    for (MediaTrack* track : tracks) setHeight(track, step(height(track)));
    TrackList_AdjustWindows(false);
}

constexpr int kFolderHeight = 10;
constexpr int kMinimizedHeight = 15;

}  // namespace

void ZAV_IncreaseSelectedTrackHeights() {
    resize(true, &IncreasedHeight);
}
void ZAV_DecreaseSelectedTrackHeights() {
    resize(true, &DecreasedHeight);
}
void ZAV_IncreaseAllTrackHeights() {
    resize(false, &IncreasedHeight);
}
void ZAV_DecreaseAllTrackHeights() {
    resize(false, &DecreasedHeight);
}

void ZAV_MinimizeAllTrackHeights() {
    std::vector<MediaTrack*> tracks;
    GetAll(tracks);
    for (MediaTrack* track : tracks) {
        if (GetMediaTrackInfo_Value(track, "I_FOLDERDEPTH") == 1.0) {
            SetMediaTrackInfo_Value(track, "I_FOLDERCOMPACT", 0);
            SetMediaTrackInfo_Value(track, "I_SPACER", 1);
            setHeight(track, kFolderHeight);
        } else {
            setHeight(track, kMinimizedHeight);
        }
    }
    TrackList_AdjustWindows(false);
}

void ZAV_CycleTrackHeights() {
    MediaTrack* first = GetSelectedTrack(nullptr, 0);
    const int selectedHeight = first ? NextCycleHeight(height(first)) : kCycleStartHeight;
    std::vector<MediaTrack*> tracks;
    GetAll(tracks);
    for (MediaTrack* track : tracks) {
        setHeight(track, IsTrackSelected(track) ? selectedHeight : kCycleStartHeight);
    }
    TrackList_AdjustWindows(false);
}
