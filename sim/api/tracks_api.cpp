// Tracks: counting and finding them, selection, folders, and their attributes by name.
#include <cstdint>
#include <cstring>

#include "api/provide.h"
#include "commands/selection_writes.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/handle.h"
#include "project/razor_areas.h"
#include "project/values.h"

namespace sim {

namespace {

Track* trackOf(MediaTrack* handle) { return fromHandle<Track>(handle); }
MediaTrack* handleOf(Track* track) { return handle<MediaTrack>(track); }

// A text attribute written: only a different text is a change of the project.
void assignText(Track& track, std::string& field, const char* text) {
    if (field == text) return;
    field = text;
    if (track.project) track.project->changed();
}

int countTracks(ReaProject* proj) { return static_cast<int>(Host::current().project(proj).tracks.size()); }

MediaTrack* getTrack(ReaProject* proj, int index) { return handleOf(Host::current().project(proj).track(index)); }

MediaTrack* getMasterTrack(ReaProject* proj) { return handleOf(Host::current().project(proj).master.get()); }

// The control-surface numbering: 0 the master, 1 the first track; the mixer shows the same tracks.
MediaTrack* csurfTrackFromId(int id, bool) {
    Project& project = Host::current().currentProject();
    return handleOf(id == 0 ? project.master.get() : project.track(id - 1));
}

int countSelectedTracks(ReaProject* proj) {
    return static_cast<int>(Host::current().project(proj).index().selectedTracks.size());
}

MediaTrack* getSelectedTrack(ReaProject* proj, int index) {
    const auto& selected = Host::current().project(proj).index().selectedTracks;
    return index >= 0 && static_cast<size_t>(index) < selected.size() ? handleOf(selected[static_cast<size_t>(index)])
                                                                      : nullptr;
}

bool isTrackSelected(MediaTrack* handle) {
    const Track* track = trackOf(handle);
    return track && track->selected;
}

void setTrackSelected(MediaTrack* handle, bool selected) {
    if (Track* track = trackOf(handle)) setTrackValue(*track, "I_SELECTED", selected ? 1 : 0);
}

void setOnlyTrackSelected(MediaTrack* handle) {
    const Track* only = trackOf(handle);
    if (!only || !only->project) return;
    selectTracksWhere(*only->project, [only](const Track& track) { return &track == only; });
}

int getTrackDepth(MediaTrack* handle) {
    Track* track = trackOf(handle);
    if (!track || track->master || !track->project) return 0;
    return track->project->trackDepth(*track);
}

MediaTrack* getParentTrack(MediaTrack* handle) {
    Track* track = trackOf(handle);
    if (!track || track->master || !track->project) return nullptr;
    return handleOf(track->project->parentTrack(*track));
}

// Attributes handed out by address, as the host does.
void* getSetMediaTrackInfo(MediaTrack* handle, const char* name, void* newValue) {
    Track* track = trackOf(handle);
    if (!track || !name) return nullptr;
    const std::string key = name;
    if (key == "P_RAZOREDITS_EXT" || key == "P_RAZOREDITS") {
        if (newValue) assignText(*track, track->razorEdits, static_cast<const char*>(newValue));
        if (key == "P_RAZOREDITS") {
            track->textScratch = shortRazorText(track->razorEdits);
            return const_cast<char*>(track->textScratch.c_str());
        }
        return const_cast<char*>(track->razorEdits.c_str());
    }
    if (key == "P_NAME") {
        if (newValue) {
            if (track->master) return nullptr;
            assignText(*track, track->name, static_cast<const char*>(newValue));
        }
        return track->master ? nullptr : const_cast<char*>(track->name.c_str());
    }
    if (key == "IP_TRACKNUMBER") {
        return reinterpret_cast<void*>(static_cast<std::intptr_t>(*trackValue(*track, key)));
    }
    if (key == "P_PARTRACK") return getParentTrack(handle);
    if (key == "P_PROJECT") return track->project;
    if (key == "B_MUTE") {
        if (newValue) setTrackValue(*track, key, *static_cast<bool*>(newValue) ? 1 : 0);
        return &track->mute;
    }
    if (key == "D_VOL" || key == "D_PAN") {
        if (newValue) setTrackValue(*track, key, *static_cast<double*>(newValue));
        return key == "D_VOL" ? &track->volume : &track->pan;
    }
    int* field = key == "I_SOLO"             ? &track->solo
                 : key == "I_FOLDERDEPTH"    ? &track->folderDepth
                 : key == "I_FOLDERCOMPACT"  ? &track->folderCompact
                 : key == "I_SPACER"         ? &track->spacer
                 : key == "I_HEIGHTOVERRIDE" ? &track->heightOverride
                 : key == "I_NCHAN"          ? &track->channels
                 : key == "I_AUTOMODE"       ? &track->automationMode
                                             : nullptr;
    if (field) {
        if (newValue) setTrackValue(*track, key, *static_cast<int*>(newValue));
        return field;
    }
    if (key == "I_SELECTED" || key == "I_TCPH") {
        if (newValue && !setTrackValue(*track, key, *static_cast<int*>(newValue))) return nullptr;
        track->intScratch = static_cast<int>(*trackValue(*track, key));
        return &track->intScratch;
    }
    return nullptr;
}

void copyOut(const std::string& text, char* buffer) { std::memcpy(buffer, text.c_str(), text.size() + 1); }

bool getSetMediaTrackInfoString(MediaTrack* handle, const char* name, char* buffer, bool set) {
    Track* track = trackOf(handle);
    if (!track || !name || !buffer) return false;
    const std::string key = name;
    std::string* text = nullptr;
    if (key == "P_NAME") {
        if (track->master) return false;
        text = &track->name;
    } else if (key == "P_RAZOREDITS_EXT" || key == "P_RAZOREDITS") {
        if (!set && key == "P_RAZOREDITS") {
            copyOut(shortRazorText(track->razorEdits), buffer);
            return true;
        }
        text = &track->razorEdits;
    } else if (key == "GUID") {
        if (set && !isGuidText(buffer)) return false;
        text = &track->guid;
    } else if (key.rfind("P_EXT:", 0) == 0 && key.size() > 6) {
        const std::string extKey = key.substr(6);
        if (set) {
            auto found = track->extData.find(extKey);
            const bool changed = *buffer ? found == track->extData.end() || found->second != buffer
                                         : found != track->extData.end();
            if (*buffer) track->extData[extKey] = buffer;
            else if (found != track->extData.end()) track->extData.erase(found);
            if (changed && track->project) track->project->changed();
            return true;
        }
        auto found = track->extData.find(extKey);
        if (found == track->extData.end()) return false;
        copyOut(found->second, buffer);
        return true;
    } else {
        return false;
    }
    if (set) {
        assignText(*track, *text, buffer);
    } else {
        copyOut(*text, buffer);
    }
    return true;
}

double getMediaTrackInfoValue(MediaTrack* handle, const char* name) {
    Track* track = trackOf(handle);
    if (!track || !name) return 0.0;
    return trackValue(*track, name).value_or(0.0);
}

bool setMediaTrackInfoValue(MediaTrack* handle, const char* name, double value) {
    Track* track = trackOf(handle);
    return track && name && setTrackValue(*track, name, value);
}

int getTrackAutomationMode(MediaTrack* handle) {
    const Track* track = trackOf(handle);
    return track ? track->automationMode : 0;
}

}  // namespace

void provideTracksApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<CountTracks, &countTracks>();
    table.provide<GetTrack, &getTrack>();
    table.provide<GetMasterTrack, &getMasterTrack>();
    table.provide<CSurf_TrackFromID, &csurfTrackFromId>();
    table.provide<CountSelectedTracks, &countSelectedTracks>();
    table.provide<GetSelectedTrack, &getSelectedTrack>();
    table.provide<IsTrackSelected, &isTrackSelected>();
    table.provide<SetTrackSelected, &setTrackSelected>();
    table.provide<SetOnlyTrackSelected, &setOnlyTrackSelected>();
    table.provide<GetTrackDepth, &getTrackDepth>();
    table.provide<GetParentTrack, &getParentTrack>();
    table.provide<GetSetMediaTrackInfo, &getSetMediaTrackInfo>();
    table.provide<GetSetMediaTrackInfo_String, &getSetMediaTrackInfoString>();
    table.provide<GetMediaTrackInfo_Value, &getMediaTrackInfoValue>();
    table.provide<SetMediaTrackInfo_Value, &setMediaTrackInfoValue>();
    table.provide<GetTrackAutomationMode, &getTrackAutomationMode>();
}

}  // namespace sim
