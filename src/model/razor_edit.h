// Razor edits: one area on one track's media lane or on one of its envelope lanes, and the
// functions through which commands read, write, copy and test the areas of the current project.
#pragma once

#include <string>
#include <vector>

#include "host/reaper_api.h"

struct RazorEdit {
    MediaTrack* track = nullptr;
    double start = 0.0;
    double end = 0.0;
    std::string GUID;  // the envelope's GUID without quotes; empty for the media lane
    double top = 0.0;
    double bottom = 1.0;
    bool isEnvelope = false;
    TrackEnvelope* envelope = nullptr;  // null for the media lane or an unknown GUID
    std::vector<MediaItem*> items;      // the track's items in the area when read; media lane only

    RazorEdit() = default;
    // A media-lane area.
    RazorEdit(MediaTrack* track, double start, double end);

    // Refreshes `items` with the track's items in the area; does nothing for an envelope area.
    void GetItems();
    // Writes this area in front of the track's razor text. An empty area is not written; reversed
    // bounds are put in order first, in this object too.
    void SetRE();
};

// The whole razor text of a track (empty for none), and replacing it; the same text is not written
// again.
std::string GetRazorText(MediaTrack* track);
void SetRazorText(MediaTrack* track, const std::string& text);

// Every area of every track, tracks in index order, areas in text order.
void Get(std::vector<RazorEdit>& areas);
// The same for a given project, active or not.
void Get(ReaProject* project, std::vector<RazorEdit>& areas);
void ClearRazorEdits();
bool RazorEditExists();
bool TrackHasRazorEdit(MediaTrack* track);
// The earliest start and the latest end of the areas; an empty list leaves both as they were.
void GetREBounds(const std::vector<RazorEdit>& areas, double& start, double& end);
// The tracks, in index order, that hold razor edits.
void GetRazorEditTracks(std::vector<MediaTrack*>& tracks);

// Copying a track's razor text verbatim, envelope GUIDs included.
void CopyRazorEdit(MediaTrack* source, MediaTrack* destination);
void CopyRazorEdit(MediaTrack* source, const std::vector<MediaTrack*>& destinations);
void CopyRazorEdit(const char* text, const std::vector<MediaTrack*>& destinations);
// Puts the areas of `source` in front of those of `destination`; nothing when `source` has none.
void AddRazorEdit(MediaTrack* source, MediaTrack* destination);
