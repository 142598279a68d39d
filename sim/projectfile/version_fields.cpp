#include "projectfile/version_fields.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "rpp/tokens.h"

namespace sim::projectfile {

namespace {

struct VersionedLine {
    std::string_view keyword;
    std::string_view newest;  // every field of the newest form, as a new object has them
    double since;             // the version from which the host writes `later` fields
    std::size_t earlier;
    std::size_t later;
};

constexpr VersionedLine kLines[] = {
    {"FADEIN", "1 0 0 1 0 0 0 1 0 0 1 0 0", 6.69, 6, 7},
    {"FADEOUT", "1 0 0 1 0 0 0 1 0 0 1 0 0", 6.69, 6, 7},
    {"FADEIN", "1 0 0 1 0 0 0 1 0 0 1 0 0", 7.86, 7, 13},
    {"FADEOUT", "1 0 0 1 0 0 0 1 0 0 1 0 0", 7.86, 7, 13},
    {"MUTE", "0 0", 6.69, 1, 2},
    {"BUSCOMP", "0 0 0 0 0", 6.11, 2, 5},
    {"SHOWINMIX", "1 0.6667 0.5 1 0.5 0 0 0 0", 7.86, 8, 9},
};

// The fields a line of that kind has at `version`, from the ranges that reach it; 0 when none says.
std::size_t fieldsAt(std::string_view keyword, double version) {
    std::size_t count = 0;
    for (const VersionedLine& line : kLines) {
        if (line.keyword != keyword) continue;
        if (version >= line.since)
            count = line.later;
        else if (count == 0 || line.earlier < count)
            count = line.earlier;
    }
    return count;
}

}  // namespace

double hostVersion(std::string_view projectHeader) {
    const std::vector<std::string> tokens = rpp::tokenize(projectHeader);
    return tokens.size() > 2 ? std::strtod(tokens[2].c_str(), nullptr) : 0.0;
}

void fitToVersion(BlockEditor& editor, double version) {
    if (!(version > 0.0)) return;
    for (const VersionedLine& kind : kLines) {
        const std::size_t count = fieldsAt(kind.keyword, version);
        editor.edit(kind.keyword, {}, false, [&](LineFields& fields) {
            if (fields.size() > count + 1) fields.truncate(count + 1);
            const std::vector<std::string> newest = rpp::tokenize(kind.newest);
            for (std::size_t i = fields.size(); i <= count && i <= newest.size(); ++i)
                fields.setRaw(i, newest[i - 1]);
        });
    }
}

}  // namespace sim::projectfile
