#include "state/undo_scope.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "host/reaper_types.h"
#include "rpp/reader.h"
#include "rpp/writer.h"
#include "state/undo_snapshot.h"

namespace sim {

namespace {

using rpp::Child;
using rpp::Node;

enum class Level { project, track };

// How the children of a part are matched between the two texts: a keyed part one by one by its
// keyword (lines, single blocks), a list as a whole (items, envelopes, pools), tracks as a list whose
// members are merged with their counterparts by GUID.
enum class Kind { keyed, list, tracks };

enum PartId { ownState, trackList, itemList, envelopeList, fxChain, freezeData, poolList, masterSettings };

struct Part {
    PartId id;
    int flags;  // the undo flags that restore it
    Kind kind;
};

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}
bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}
bool isEnvelopeTag(std::string_view tag) {
    return endsWith(tag, "ENV") || endsWith(tag, "ENV2") || endsWith(tag, "ENV3");
}

std::string_view keyword(const Child& child) {
    if (child.isBlock()) return child.block().tag();
    const std::string_view line = child.line();
    return line.substr(0, line.find_first_of(" \t"));
}

constexpr int kFxChain = undo_state::fx | undo_state::fxenv;

Part projectPart(const Child& child) {
    const std::string_view word = keyword(child);
    if (child.isBlock() && word == "TRACK") return {trackList, undo_state::trackcfg, Kind::tracks};
    if (child.isBlock() && word == "POOLEDENV") return {poolList, undo_state::pooledenvs, Kind::list};
    if (startsWith(word, "MASTER")) {
        if (child.isBlock() && isEnvelopeTag(word)) return {envelopeList, undo_state::trackenv, Kind::list};
        if (child.isBlock() && word == "MASTERFXLIST") return {fxChain, kFxChain, Kind::keyed};
        return {masterSettings, undo_state::trackcfg, Kind::keyed};
    }
    return {ownState, undo_state::misccfg, Kind::keyed};
}

Part trackPart(const Child& child) {
    if (child.isBlock()) {
        const std::string_view tag = child.block().tag();
        if (tag == "ITEM") return {itemList, undo_state::items, Kind::list};
        if (tag == "FXCHAIN" || tag == "FXCHAIN_REC") return {fxChain, kFxChain, Kind::keyed};
        if (tag == "FREEZE") return {freezeData, undo_state::freeze, Kind::keyed};
        if (isEnvelopeTag(tag)) return {envelopeList, undo_state::trackenv, Kind::list};
    }
    return {ownState, undo_state::trackcfg, Kind::keyed};
}

Part partOf(const Child& child, Level level) {
    return level == Level::project ? projectPart(child) : trackPart(child);
}

// Each child's key, the same in both texts for what is the same thing: its keyword (a track its
// header, which holds its GUID) and how many came before it with that keyword.
std::vector<std::string> keysOf(const Node& block) {
    std::map<std::string, int> seen;
    std::vector<std::string> keys;
    keys.reserve(block.children().size());
    for (const Child& child : block.children()) {
        std::string word(child.isBlock() && child.block().tag() == "TRACK" ? child.block().header()
                                                                           : keyword(child));
        const int n = seen[word]++;
        keys.push_back(std::move(word) + '#' + std::to_string(n));
    }
    return keys;
}

class Merge {
public:
    explicit Merge(int flags) : m_flags(flags) {}

    // `before` and `now` are the same block (the project, or one track) as the two texts hold it.
    Node block(const Node& before, const Node& now, Level level) const {
        const bool skeletonBefore =
            restores(level == Level::project ? undo_state::misccfg : undo_state::trackcfg);
        const Side skeleton(skeletonBefore ? before : now, skeletonBefore);
        const Side other(skeletonBefore ? now : before, !skeletonBefore);
        Node result(skeleton.block.header());
        std::set<std::string> keysUsed;
        std::set<PartId> listsPlaced;
        for (std::size_t i = 0; i < skeleton.block.children().size(); ++i) {
            const Child& child = skeleton.block.children()[i];
            const Part part = partOf(child, level);
            const bool fromSkeleton = part.id == ownState || restores(part.flags) == skeletonBefore;
            const std::string& key = skeleton.keys[i];
            if (part.kind == Kind::keyed) {
                keysUsed.insert(key);
                if (fromSkeleton) {
                    result.append(child);
                } else if (const Child* counterpart = other.find(key)) {
                    result.append(*counterpart);
                }
            } else if (fromSkeleton) {
                result.append(member(skeleton, i, other, part));
            } else if (listsPlaced.insert(part.id).second) {
                appendList(result, other, skeleton, part, level);
            }
        }
        // What the other side holds and the skeleton lacks, of the parts taken from the other side.
        for (std::size_t i = 0; i < other.block.children().size(); ++i) {
            const Part part = partOf(other.block.children()[i], level);
            if (part.id == ownState || restores(part.flags) == skeletonBefore) continue;
            if (part.kind == Kind::keyed) {
                if (!keysUsed.count(other.keys[i])) result.append(other.block.children()[i]);
            } else if (listsPlaced.insert(part.id).second) {
                // In the skeleton after as many of its children as come before the list in the other side.
                Node list;
                appendList(list, other, skeleton, part, level);
                auto& children = result.children();
                std::size_t at = std::min(i, children.size());
                for (Child& entry : list.children()) result.insert(at++, std::move(entry));
            }
        }
        return result;
    }

private:
    struct Side {
        Side(const Node& b, bool isBefore) : block(b), before(isBefore), keys(keysOf(b)) {
            for (std::size_t i = 0; i < keys.size(); ++i) index.emplace(keys[i], i);
        }
        const Child* find(const std::string& key) const {
            const auto it = index.find(key);
            return it == index.end() ? nullptr : &block.children()[it->second];
        }
        const Node& block;
        bool before;
        std::vector<std::string> keys;
        std::map<std::string, std::size_t> index;
    };

    bool restores(int partFlags) const { return (m_flags & partFlags) != 0; }

    // Child `i` of `side`; a track merged with the same track of `opposite`, when that has it.
    Child member(const Side& side, std::size_t i, const Side& opposite, const Part& part) const {
        const Child& child = side.block.children()[i];
        if (part.kind != Kind::tracks) return child;
        const Child* counterpart = opposite.find(side.keys[i]);
        if (!counterpart) return child;
        const Node& mine = child.block();
        const Node& theirs = counterpart->block();
        return Child(side.before ? block(mine, theirs, Level::track) : block(theirs, mine, Level::track));
    }

    void appendList(Node& result, const Side& side, const Side& opposite, const Part& part,
                    Level level) const {
        for (std::size_t i = 0; i < side.block.children().size(); ++i) {
            if (partOf(side.block.children()[i], level).id == part.id)
                result.append(member(side, i, opposite, part));
        }
    }

    int m_flags;
};

// The key of each track of a project, in order.
std::vector<std::string> trackKeys(const Node& project) {
    std::vector<std::string> keys = keysOf(project);
    std::vector<std::string> tracks;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (projectPart(project.children()[i]).id == trackList) tracks.push_back(std::move(keys[i]));
    }
    return tracks;
}

}  // namespace

std::string undoneText(const std::string& before, const std::string& now, int flags) {
    if (flags == undo_state::all) return before;
    const rpp::Document was = rpp::read(before);
    const rpp::Document is = rpp::read(now);
    return rpp::write(Merge(flags).block(was.root, is.root, Level::project), was.layout);
}

std::string undoneSnapshot(const std::string& before, const std::string& now, int flags) {
    if (flags == undo_state::all) return before;
    const rpp::Document was = rpp::read(snapshotProjectText(before));
    const rpp::Document is = rpp::read(snapshotProjectText(now));
    const Node undone = Merge(flags).block(was.root, is.root, Level::project);
    // Razor areas go with the items, each back to its own track.
    const bool fromBefore = (flags & undo_state::items) != 0;
    const std::vector<std::string> kept = snapshotRazorTexts(fromBefore ? before : now);
    const std::vector<std::string> keptTracks = trackKeys(fromBefore ? was.root : is.root);
    std::map<std::string, std::string> byTrack;
    for (std::size_t i = 0; i < keptTracks.size() && i + 1 < kept.size(); ++i)
        byTrack[keptTracks[i]] = kept[i + 1];
    std::vector<std::string> razorTexts{kept.empty() ? std::string() : kept.front()};
    for (const std::string& track : trackKeys(undone)) razorTexts.push_back(byTrack[track]);
    return undoSnapshot(rpp::write(undone, was.layout), razorTexts);
}

}  // namespace sim
