// A take of an item: what it plays from its source, and how.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "envelope.h"
#include "fx_chain.h"
#include "live_objects.h"
#include "rpp_origin.h"
#include "source.h"

namespace sim {

struct Item;

struct StretchMarker {
    double position = 0.0;        // in take time: seconds from the item start times the play rate
    double sourcePosition = 0.0;  // seconds in the source
    std::vector<std::string> rppFields{};  // the fields of its SM entry as read, kept for those beyond these
};

struct Take : Live<Take> {
    std::string name;
    std::string guid;
    std::unique_ptr<Source> source = std::make_unique<Source>();
    double offset = 0.0;  // D_STARTOFFS: seconds into the source where the item starts
    double playRate = 1.0;
    double volume = 1.0;
    double pan = 0.0;
    double pitch = 0.0;  // semitones
    bool preservePitch = true;
    int channelMode = 0;  // I_CHANMODE
    bool reverse = false;
    std::vector<StretchMarker> stretchMarkers;  // ordered by position
    std::vector<std::unique_ptr<Envelope>> envelopes;
    FxChain fx;  // <TAKEFX
    Item* item = nullptr;
    RppOrigin origin;
};

// The take envelope of that name, null when the take has none.
Envelope* findEnvelope(const Take& take, const std::string& name);

// The source position that plays at `position` (in take time): between two stretch markers on the
// line from one to the other, elsewhere from the take's offset.
double sourcePositionAt(const Take& take, double position);
// Whether `position` (in take time) lies strictly between the take's first and last stretch marker.
bool insideStretchSegment(const Take& take, double position);

// Adds a stretch marker at `position` (in take time); the source position follows from the take's
// offset unless given. Returns its index, or -1 when one is already there.
int addStretchMarker(Take& take, double position, const double* sourcePosition);
// Moves marker `index`, kept between its neighbours; -1 when there is no such marker.
int moveStretchMarker(Take& take, int index, double position, const double* sourcePosition);

}  // namespace sim
