// What undoing a point gives back. The host keeps the parts of the project that a point's
// UNDO_STATE_* flags name and restores only those: a change to anything else made inside that block
// stays when the point is undone.
#pragma once

#include <string>

namespace sim {

// The parts of a project text each undo flag covers (ALL covers every part):
//   TRACKCFG    each track's own lines and blocks, the set and order of tracks, the master's settings
//   FX          FX chains of tracks and the master (with their parameter envelopes)
//   ITEMS       each track's items, with their takes, sources and take envelopes
//   MISCCFG     the project's own lines and blocks: edit cursor, time selection, loop, markers,
//               regions, tempo, settings, extension data
//   FREEZE      each track's freeze data
//   TRACKENV    the envelopes of tracks and of the master, with their automation items
//   FXENV       FX parameter envelopes (they live inside FX chains, so FX or FXENV restores the chain)
//   POOLEDENVS  the project's automation item pools
// Razor areas, which the project text does not hold, go with ITEMS: they are marked as changes to
// items (Undo_OnStateChange) by the razor commands.

// The project text after undoing a point with `flags`: what the flags cover as in `before`, every
// other part as in `now`. Both are whole project texts in the host's form; a part that only one of
// them holds is taken or dropped with its side. Throws rpp::ParseError when either does not read.
std::string undoneText(const std::string& before, const std::string& now, int flags);
// The same for undo snapshots (the project text and the razor texts): razor areas go back with the
// items, each to the track it was on.
std::string undoneSnapshot(const std::string& before, const std::string& now, int flags);

}  // namespace sim
