#include "commands/track_clipboard.h"

#include <memory>

#include "project/clipboard.h"
#include "project/item_copy.h"
#include "project/project.h"
#include "projectfile/chunks.h"
#include "state/media_files.h"

namespace sim {

namespace {

// A pasted track is a new one: the track, its items and its envelopes get GUIDs of their own.
void renewGuids(Project& project, Track& track) {
    track.guid = project.guids.next();
    for (const auto& envelope : track.envelopes) envelope->guid = project.guids.next();
    std::vector<Item*> pasted;
    for (const auto& item : track.items) pasted.push_back(item.get());
    for (Item* item : pasted) {
        insertItem(track, copyItem(*item, &project.guids));
        project.deleteItem(track, *item);
    }
}

}  // namespace

bool copySelectedTracks(Project& project, Clipboard& clipboard) {
    const std::vector<Track*>& selected = project.index().selectedTracks;
    if (selected.empty()) return false;
    clipboard.clear();
    for (const Track* track : selected) clipboard.tracks.push_back(projectfile::trackChunk(*track));
    return true;
}

bool cutSelectedTracks(Project& project, Clipboard& clipboard) {
    if (!copySelectedTracks(project, clipboard)) return false;
    const std::vector<Track*> selected = project.index().selectedTracks;
    for (const Track* track : selected) project.deleteTrack(*track);
    return true;
}

std::vector<Track*> pasteTracks(Project& project, const Clipboard& clipboard, const MediaFiles& media) {
    std::vector<Track*> pasted;
    if (clipboard.tracks.empty()) return pasted;
    const std::vector<Track*>& selected = project.index().selectedTracks;
    int at = selected.empty() ? static_cast<int>(project.tracks.size())
                              : project.trackNumber(*selected.back()) + 1;
    for (const auto& track : project.tracks) track->selected = false;
    for (const std::string& chunk : clipboard.tracks) {
        Track& track = project.insertTrack(at++);
        projectfile::applyTrackChunk(track, chunk);
        renewGuids(project, track);
        track.selected = true;
        media.applyTo(track);
        pasted.push_back(&track);
    }
    project.structureChanged();
    return pasted;
}

}  // namespace sim
