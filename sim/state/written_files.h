// The files the host wrote in this session: saved projects and rendered subproject proxies, each with
// the length and channels it holds as media.
#pragma once

#include <string>
#include <vector>

namespace sim {

struct WrittenFile {
    std::string path;
    std::string kind;     // "project" or "proxy"
    double length = 0.0;  // seconds
    int channels = 2;
};

class WrittenFiles {
public:
    // A file written again keeps its place in the list and takes the new values.
    void record(WrittenFile file);
    const std::vector<WrittenFile>& all() const { return m_files; }

private:
    std::vector<WrittenFile> m_files;  // in the order first written
};

}  // namespace sim
