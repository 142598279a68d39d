#include "state/media_files.h"

#include <algorithm>

#include "project/project.h"

namespace sim {

void MediaFiles::add(const std::string& file, MediaFile media) {
    auto [entry, added] = m_files.emplace(file, media);
    if (!added) {
        entry->second.length = std::max(entry->second.length, media.length);
        entry->second.channels = media.channels;
    }
}

void MediaFiles::setTransients(const std::string& file, std::vector<double> transients) {
    std::sort(transients.begin(), transients.end());
    m_files[file].transients = std::move(transients);
}

const MediaFile* MediaFiles::find(const std::string& file) const {
    auto found = m_files.find(file);
    return found == m_files.end() ? nullptr : &found->second;
}

void MediaFiles::applyTo(Project& project) const {
    for (const auto& track : project.tracks) applyTo(*track);
}

void MediaFiles::applyTo(Track& track) const {
    for (const auto& item : track.items) applyTo(*item);
}

void MediaFiles::applyTo(Item& item) const {
    for (const auto& take : item.takes) {
        if (!take->source || take->source->file.empty()) continue;
        if (const MediaFile* media = find(take->source->file)) {
            take->source->length = media->length;
            take->source->channels = media->channels;
        }
    }
}

}  // namespace sim
