// Undoing a point gives back the parts of the project its flags name, and leaves the rest as it is.
#include "state/undo_scope.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/reaper_types.h"
#include "state/undo_snapshot.h"

namespace owltest {
namespace {

namespace us = undo_state;

struct Field {
    const char* name;
    int flags;  // what restores it
    const char* before;
    const char* now;
};

// One field of each part of a project, changed between the two texts.
const std::vector<Field> kFields = {
    {"cursor", us::misccfg, "1", "2"},        {"selection", us::misccfg, "0 4", "1 5"},
    {"master", us::trackcfg, "1", "0.5"},     {"masterpoint", us::trackenv, "0.5", "0.25"},
    {"pool", us::pooledenvs, "0.3", "0.6"},   {"name", us::trackcfg, "\"a\"", "\"b\""},
    {"bypass", us::fx | us::fxenv, "0", "1"}, {"point", us::trackenv, "0.7", "0.8"},
    {"freeze", us::freeze, "1", "2"},         {"position", us::items, "3", "4"},
};

constexpr const char* kTemplate =
    "<REAPER_PROJECT 0.1 \"7.0\" 1\n"
    "  CURSOR {cursor}\n"
    "  SELECTION {selection}\n"
    "  MASTER_VOLUME {master} 0 -1 -1 1\n"
    "  <MASTERVOLENV2\n"
    "    PT 0 {masterpoint} 0\n"
    "  >\n"
    "  <POOLEDENV\n"
    "    ID 1\n"
    "    PT 0 {pool} 0\n"
    "  >\n"
    "  <TRACK {0A}\n"
    "    NAME {name}\n"
    "    <FXCHAIN\n"
    "      BYPASS {bypass} 0 0\n"
    "    >\n"
    "    <VOLENV2\n"
    "      PT 0 {point} 0\n"
    "    >\n"
    "    <FREEZE {freeze}\n"
    "    >\n"
    "    <ITEM\n"
    "      POSITION {position}\n"
    "    >\n"
    "  >\n"
    ">\n";

// The template with each field from `before` where `fromBefore` says so, else from `now`.
template <class FromBefore>
std::string text(FromBefore fromBefore) {
    std::string result = kTemplate;
    for (const Field& field : kFields) {
        const std::string mark = std::string("{") + field.name + "}";
        result.replace(result.find(mark), mark.size(), fromBefore(field) ? field.before : field.now);
    }
    return result;
}

TEST(UndoScopeTest, EachFlagGivesBackExactlyThePartsItNames) {
    const std::string before = text([](const Field&) { return true; });
    const std::string now = text([](const Field&) { return false; });
    for (const int flags :
         {us::all, 0, us::trackcfg, us::fx, us::items, us::misccfg, us::freeze, us::trackenv, us::fxenv,
          us::pooledenvs, us::items | us::trackenv, us::trackcfg | us::misccfg}) {
        const std::string expected = text([flags](const Field& field) { return (flags & field.flags) != 0; });
        EXPECT_EQ(sim::undoneText(before, now, flags), expected) << "flags " << flags;
    }
}

constexpr const char* kTwoTracks =
    "<REAPER_PROJECT 0.1 \"7.0\" 1\n"
    "  CURSOR 0\n"
    "  <TRACK {0A}\n"
    "    NAME a\n"
    "    <ITEM\n"
    "      POSITION 1\n"
    "    >\n"
    "  >\n"
    "  <TRACK {0B}\n"
    "    NAME b\n"
    "  >\n"
    "  <EXTENSIONS\n"
    "  >\n"
    ">\n";

// An item moved to another track, and a track added after it.
constexpr const char* kMovedAndAdded =
    "<REAPER_PROJECT 0.1 \"7.0\" 1\n"
    "  CURSOR 0\n"
    "  <TRACK {0A}\n"
    "    NAME a\n"
    "  >\n"
    "  <TRACK {0B}\n"
    "    NAME b\n"
    "    <ITEM\n"
    "      POSITION 1\n"
    "    >\n"
    "  >\n"
    "  <TRACK {0C}\n"
    "    NAME c\n"
    "  >\n"
    "  <EXTENSIONS\n"
    "  >\n"
    ">\n";

TEST(UndoScopeTest, ItemsGoBackToTheirTracksAndTracksComeAndGoWithTheTrackConfiguration) {
    const std::string itemsBack =
        "<REAPER_PROJECT 0.1 \"7.0\" 1\n  CURSOR 0\n  <TRACK {0A}\n    NAME a\n    <ITEM\n      POSITION 1\n "
        "   >\n"
        "  >\n  <TRACK {0B}\n    NAME b\n  >\n  <TRACK {0C}\n    NAME c\n  >\n  <EXTENSIONS\n  >\n>\n";
    EXPECT_EQ(sim::undoneText(kTwoTracks, kMovedAndAdded, us::items), itemsBack);
    const std::string tracksBack =
        "<REAPER_PROJECT 0.1 \"7.0\" 1\n  CURSOR 0\n  <TRACK {0A}\n    NAME a\n  >\n  <TRACK {0B}\n    NAME "
        "b\n"
        "    <ITEM\n      POSITION 1\n    >\n  >\n  <EXTENSIONS\n  >\n>\n";
    EXPECT_EQ(sim::undoneText(kTwoTracks, kMovedAndAdded, us::trackcfg), tracksBack);
    EXPECT_EQ(sim::undoneText(kTwoTracks, kMovedAndAdded, us::trackcfg | us::items), kTwoTracks);
    // The other way: tracks that were deleted come back, in their places, with their items.
    EXPECT_EQ(sim::undoneText(kMovedAndAdded, kTwoTracks, us::trackcfg | us::items), kMovedAndAdded);
    // Every track deleted: they come back where they were, before the blocks that follow them.
    const std::string noTracks = "<REAPER_PROJECT 0.1 \"7.0\" 1\n  CURSOR 0\n  <EXTENSIONS\n  >\n>\n";
    EXPECT_EQ(sim::undoneText(kTwoTracks, noTracks, us::trackcfg | us::items), kTwoTracks);
}

TEST(UndoScopeTest, RazorAreasGoBackWithTheItemsToTheirOwnTracks) {
    // Before: razor areas on tracks A and B. Now: a track C, with an area, inserted before them, and
    // A's area cleared.
    const std::string before = sim::undoSnapshot(kTwoTracks, {"", "0 1 \"\"", "2 3 \"\""});
    const std::string now = sim::undoSnapshot(
        "<REAPER_PROJECT 0.1 \"7.0\" 1\n  CURSOR 0\n  <TRACK {0C}\n    NAME c\n  >\n  <TRACK {0A}\n    NAME "
        "a\n"
        "    <ITEM\n      POSITION 1\n    >\n  >\n  <TRACK {0B}\n    NAME b\n  >\n  <EXTENSIONS\n  >\n>\n",
        {"", "4 5 \"\"", "", "2 3 \"\""});
    // The tracks stay as they are now (C, A, B); the areas come back to A and B, C has none then.
    EXPECT_EQ(sim::snapshotRazorTexts(sim::undoneSnapshot(before, now, us::items)),
              (std::vector<std::string>{"", "", "0 1 \"\"", "2 3 \"\""}));
    // Without ITEMS the areas stay as they are now, on the tracks as they were (A, B).
    EXPECT_EQ(sim::snapshotRazorTexts(sim::undoneSnapshot(before, now, us::trackcfg)),
              (std::vector<std::string>{"", "", "2 3 \"\""}));
    EXPECT_EQ(sim::undoneSnapshot(before, now, us::trackcfg | us::items), before);
}

}  // namespace
}  // namespace owltest
