// The media files the headless host knows, standing in for the files on disk: a project file names
// its sources only by file, and the host reads their length and channels from the files themselves.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace sim {

struct Item;
struct Project;
struct Track;

struct MediaFile {
    double length = 0.0;  // seconds
    int channels = 2;
    std::vector<double> transients;  // where the host's transient detection finds one, in file time, in order
};

class MediaFiles {
public:
    // A file named twice is one file: it is as long as the longest use of it says.
    void add(const std::string& file, MediaFile media);
    // A file the host wrote anew: its length and channels are those written, its transients go.
    void replace(const std::string& file, MediaFile media) { m_files[file] = std::move(media); }
    const MediaFile* find(const std::string& file) const;
    // The file's transients, in order; a file not known yet becomes known with them.
    void setTransients(const std::string& file, std::vector<double> transients);
    // Gives every source of the project that names a known file that file's length and channels.
    void applyTo(Project& project) const;
    void applyTo(Item& item) const;
    void applyTo(Track& track) const;

private:
    std::map<std::string, MediaFile> m_files;
};

}  // namespace sim
