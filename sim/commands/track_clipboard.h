// Whole tracks on the host's clipboard: the selected tracks copied or cut with everything on them, and
// pasted as new tracks.
#pragma once

#include <vector>

namespace sim {

class MediaFiles;
struct Clipboard;
struct Project;
struct Track;

// The selected tracks, as state chunks, replace the clipboard; false, with the clipboard left alone,
// when no track is selected.
bool copySelectedTracks(Project& project, Clipboard& clipboard);
// The same, and the selected tracks are deleted.
bool cutSelectedTracks(Project& project, Clipboard& clipboard);

// New tracks from the clipboard's chunks after the last selected track (at the end without one), with
// their own GUIDs; they become the track selection. The sources they name take the lengths of the
// files the host knows.
std::vector<Track*> pasteTracks(Project& project, const Clipboard& clipboard, const MediaFiles& media);

}  // namespace sim
