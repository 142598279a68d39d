// The "VIS " flag edits of envelope and item chunks: whatever the chunk, an edit changes only the
// flag characters of "VIS " lines to '0' or '1', and never the length of the chunk or its lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "model/vis_flags.h"

namespace {

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Where the flags are, found line by line: the character after "VIS " at the start of a line (after
// blanks), when it is on that line.
std::vector<std::size_t> flagPositions(std::string_view chunk) {
    std::vector<std::size_t> flags;
    std::size_t line = 0;
    while (line <= chunk.size()) {
        std::size_t end = line;
        while (end < chunk.size() && !isLineEnd(chunk[end])) ++end;
        std::size_t at = line;
        while (at < end && (chunk[at] == ' ' || chunk[at] == '\t')) ++at;
        if (chunk.substr(at, end - at).rfind("VIS ", 0) == 0 && at + 4 < end) flags.push_back(at + 4);
        line = end + 1;
    }
    return flags;
}

// `edited` equals `chunk` but at `allowed` positions, where it holds `flag` (or either flag when
// `flag` is 0).
bool onlyFlagsDiffer(const std::string& chunk, const std::string& edited,
                     const std::vector<std::size_t>& allowed, char flag) {
    if (edited.size() != chunk.size()) return false;
    std::size_t next = 0;
    for (std::size_t i = 0; i < chunk.size(); ++i) {
        const bool isFlag = next < allowed.size() && allowed[next] == i;
        if (isFlag) ++next;
        if (edited[i] == chunk[i]) continue;
        if (!isFlag) return false;
        if (flag ? edited[i] != flag : edited[i] != '0' && edited[i] != '1') return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string chunk(reinterpret_cast<const char*>(data), size);
    const std::vector<std::size_t> flags = flagPositions(chunk);
    const std::vector<std::size_t> first(flags.begin(), flags.begin() + (flags.empty() ? 0 : 1));

    const VisFlags read = ReadVisFlags(chunk);
    owlfuzz::check(read.found == !flags.empty(), "a VIS line is found exactly when the chunk has one");

    for (const bool visible : {true, false}) {
        std::string edited = chunk;
        const bool set = SetVisFlag(edited, visible);
        owlfuzz::check(set == !flags.empty(), "setting the flag succeeds exactly when there is a VIS line");
        owlfuzz::check(onlyFlagsDiffer(chunk, edited, first, visible ? '1' : '0'),
                       "setting the flag changes only the first VIS line's flag");
        if (set) owlfuzz::check(ReadVisFlags(edited).visible == visible, "the flag set reads back");
    }

    std::string hidden = chunk;
    const int lines = HideAllVisFlags(hidden);
    owlfuzz::check(lines == static_cast<int>(flags.size()), "hide-all counts every VIS line");
    owlfuzz::check(onlyFlagsDiffer(chunk, hidden, flags, '0'), "hide-all changes only VIS flags, to 0");
    for (const std::size_t flag : flags)
        owlfuzz::check(hidden[flag] == '0', "hide-all clears every VIS flag");
    return 0;
}
