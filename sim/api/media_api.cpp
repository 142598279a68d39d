// Media files: whether a file exists, and inserting one into the current project at the edit cursor.
#include <filesystem>
#include <optional>
#include <string>

#include "api/provide.h"
#include "host.h"
#include "host/host_signatures.h"
#include "project/last_touched.h"
#include "render/wav_file.h"

namespace sim {

namespace {

constexpr int kOntoTouchedTrack = 0;
constexpr int kOntoNewTrack = 1;

bool fileExists(const char* path) {
    std::error_code error;
    return path && *path && std::filesystem::is_regular_file(path, error);
}

// A file on disk is read for its format; a file the host knows only by name (a scenario's source)
// has the length and channels it was given.
std::optional<MediaFile> mediaOf(Host& host, const std::string& file) {
    if (const std::optional<WavFormat> wav = readWavFormat(file))
        return MediaFile{wav->length(), wav->channels, {}};
    if (const MediaFile* known = host.media.find(file)) return *known;
    return std::nullopt;
}

// Mode 0 adds to the last touched track; with none, or the master, which holds no items, to a new
// track at the end. Mode 1 adds a new track after the last touched one (the master's is before the
// first track), at the end with none.
Track& destination(Project& project, int mode) {
    Track* touched = lastTouchedTrack(project);
    const int count = static_cast<int>(project.tracks.size());
    if (mode == kOntoTouchedTrack) return touched && !touched->master ? *touched : project.insertTrack(count);
    return project.insertTrack(!touched ? count : touched->master ? 0 : project.trackNumber(*touched) + 1);
}

void selectOnly(Project& project, Track& track, Item& item) {
    for (const auto& other : project.tracks) {
        other->selected = other.get() == &track;
        for (const auto& each : other->items) each->selected = each.get() == &item;
    }
    touchTrack(project, track);
    project.selectionChanged();
}

// Modes 0 and 1 of the host's modes; the others (takes onto the selected items, the flag bits) are not
// modelled and insert nothing. Answers 1 for an inserted file, 0 otherwise.
int insertMedia(const char* file, int mode) {
    Host& host = Host::current();
    if (!file || !*file || (mode != kOntoTouchedTrack && mode != kOntoNewTrack)) return 0;
    const std::optional<MediaFile> media = mediaOf(host, file);
    if (!media || !(media->length > 0.0)) return 0;
    Project& project = host.currentProject();
    Track& track = destination(project, mode);
    Item& item = project.addItem(track, project.cursor, media->length);
    Take& take = project.addTake(item);
    take.name = std::filesystem::path(file).filename().string();
    take.source->file = file;
    take.source->length = media->length;
    take.source->channels = media->channels;
    host.media.add(file, *media);
    selectOnly(project, track, item);
    // As with the host's default editing preferences, the edit cursor moves to the end of the insert.
    project.cursor = item.end();
    project.changed();
    return 1;
}

}  // namespace

void provideMediaApi(FunctionTable& table) {
    using namespace ob::host::fn;
    table.provide<file_exists, &fileExists>();
    table.provide<InsertMedia, &insertMedia>();
}

}  // namespace sim
