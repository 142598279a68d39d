// What reading and writing share across the objects of one text: GUIDs for objects that come without
// one, the project's pools of automation-item points, which sit at project level in a file while
// the model keeps the points in each automation item, and the tempo that turns MIDI's quarter notes
// into seconds (the project's tempo; a tempo map is not taken into account).
#pragma once

#include <map>
#include <vector>

#include "project/envelope.h"
#include "project/guid.h"
#include "rpp/node.h"

namespace sim::projectfile {

// Points of a pool in its own time, from 0 at the start of an automation item's source.
using PoolPoints = std::map<int, EnvelopePoints>;

struct ReadContext {
    GuidSource& guids;
    PoolPoints pools;
    double tempo = 120.0;
    // The master's FX chain keeps its parameter envelopes in the text of its FX, as the project file's
    // <MASTERFXLIST does: the master's own envelopes are project-level blocks.
    bool masterTrack = false;
};

struct WriteContext {
    PoolPoints pools;  // every pool an automation item plays, with its points as they are now
    std::map<const AutomationItem*, int> newPools;  // pools made for automation items that had none
    int nextPool = 1;
    std::map<int, double> newPoolLengths;  // the length of each pool made here, in its own time
    double tempo = 120.0;
    double fileVersion = 0.0;  // the host version of the project's file; 0 for a project made here
    // Writing a whole project numbers a new item (IID) after the largest number its items have; the
    // parts of a split keep the number of the item, as in the host's own files, where numbers repeat.
    long long nextItemId = 0;  // 0: items get no number (a state chunk)
};

}  // namespace sim::projectfile
