#include "state/extstate_store.h"

#include <fstream>
#include <stdexcept>

namespace sim {

ExtStateStore::ExtStateStore(std::filesystem::path iniFile) : m_file(std::move(iniFile)) { load(); }

const std::string* ExtStateStore::get(const std::string& section, const std::string& key) const {
    auto found = m_values.find({section, key});
    return found == m_values.end() ? nullptr : &found->second.text;
}

void ExtStateStore::set(const std::string& section, const std::string& key, const std::string& value,
                        bool persist) {
    // The host keeps one line per value: a line break cannot be stored.
    const std::string text = value.substr(0, value.find_first_of("\r\n"));
    Value& stored = m_values[{section, key}];
    const bool wasPersistent = stored.persist;
    stored = Value{text, persist};
    if (persist || wasPersistent) save();
}

void ExtStateStore::load() {
    std::ifstream in(m_file);
    if (!in) return;
    std::string line, section;
    while (std::getline(in, line)) {
        // Every CR before the line break belongs to it, or a value would lose one at each restart.
        while (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (auto equals = line.find('='); equals != std::string::npos && !section.empty()) {
            m_values[{section, line.substr(0, equals)}] = Value{line.substr(equals + 1), true};
        }
    }
}

void ExtStateStore::save() const {
    std::filesystem::create_directories(m_file.parent_path());
    const std::filesystem::path temporary = m_file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
        std::string section;
        bool first = true;
        for (const auto& [key, value] : m_values) {
            if (!value.persist) continue;
            if (first || key.first != section) {
                out << "[" << key.first << "]\n";
                section = key.first;
                first = false;
            }
            out << key.second << "=" << value.text << "\n";
        }
    }
    std::filesystem::rename(temporary, m_file);
}

}  // namespace sim
