#include "model/vis_flags.h"

namespace {

constexpr std::string_view kVis = "VIS ";

bool startsLine(std::string_view chunk, std::size_t at) {
    while (at > 0 && (chunk[at - 1] == ' ' || chunk[at - 1] == '\t')) --at;
    return at == 0 || chunk[at - 1] == '\n' || chunk[at - 1] == '\r';
}

}  // namespace

std::size_t FindVisFlag(std::string_view chunk, std::size_t from) {
    for (std::size_t at = chunk.find(kVis, from); at != std::string_view::npos;
         at = chunk.find(kVis, at + 1)) {
        const std::size_t flag = at + kVis.size();
        // A "VIS " line that ends there has no flag: the line break is not one.
        if (startsLine(chunk, at) && flag < chunk.size() && chunk[flag] != '\n' && chunk[flag] != '\r')
            return flag;
    }
    return std::string_view::npos;
}

VisFlags ReadVisFlags(std::string_view chunk) {
    VisFlags flags;
    const std::size_t flag = FindVisFlag(chunk);
    if (flag == std::string_view::npos) return flags;
    flags.found = true;
    flags.visible = chunk[flag] == '1';
    flags.inMediaLane = flag + 2 < chunk.size() && chunk[flag + 2] == '0';
    return flags;
}

bool SetVisFlag(std::string& chunk, bool visible) {
    const std::size_t flag = FindVisFlag(chunk);
    if (flag == std::string::npos) return false;
    chunk[flag] = visible ? '1' : '0';
    return true;
}

int HideAllVisFlags(std::string& chunk) {
    int lines = 0;
    for (std::size_t flag = FindVisFlag(chunk); flag != std::string::npos;
         flag = FindVisFlag(chunk, flag + 1)) {
        chunk[flag] = '0';
        ++lines;
    }
    return lines;
}
