// Envelopes of tracks and takes: points, automation items, and how the curve between points is drawn.
#pragma once

#include <string>
#include <vector>

#include "live_objects.h"
#include "rpp_origin.h"

namespace sim {

struct Track;
struct Take;

enum PointShape { linear = 0, square = 1, slowStartEnd = 2, fastStart = 3, fastEnd = 4, bezier = 5 };

struct EnvelopePoint {
    double time = 0.0;  // seconds: project time on a track, from the item start on a take
    double value = 0.0;
    int shape = PointShape::linear;
    double tension = 0.0;  // bezier only, -1..1
    bool selected = false;
    std::string rppLine{};  // the PT line it was read from, for the fields it holds beyond these; or empty
};

using EnvelopePoints = std::vector<EnvelopePoint>;

// An automation item replaces the envelope's own curve over its range; its points are in the same time
// base as the envelope's.
struct AutomationItem {
    double position = 0.0;
    double length = 0.0;
    bool selected = false;
    EnvelopePoints points;
    int pool = 0;  // the project's pool of points it plays (instances of a pool share it); 0: none yet
    RppOrigin origin;
};

struct Envelope : Live<Envelope> {
    std::string name;       // as the host shows it: "Volume", "Pan (Pre-FX)", ...
    std::string chunkName;  // as the project file names it: "VOLENV2", ...
    std::string guid;
    bool visible = true;
    bool lane = true;  // in its own lane, not drawn over the media
    bool active = true;
    EnvelopePoints points;
    std::vector<AutomationItem> automationItems;
    Track* track = nullptr;  // the owner: a track ...
    Take* take = nullptr;    // ... or a take
    // An FX parameter envelope: the GUID (FXID) of its FX in the owner's normal chain, and the parameter;
    // empty and -1 for a built-in envelope.
    std::string fxGuid;
    int fxParameter = -1;
    RppOrigin origin;

    bool isFx() const { return fxParameter >= 0; }
};

// The built-in envelopes by name: the chunk name, or empty when the owner has no such envelope.
std::string trackEnvelopeChunkName(const std::string& name);
std::string takeEnvelopeChunkName(const std::string& name);
std::string trackEnvelopeName(const std::string& chunkName);  // the reverse; empty when unknown
std::string takeEnvelopeName(const std::string& chunkName);
// The value of a new envelope of that name with no points (volume 1, pan 0, ...).
double envelopeDefaultValue(const std::string& chunkName);

// Sorts by time; points at the same time keep their order.
void sortPoints(EnvelopePoints& points);
// Where a point at `time` goes in sorted points: after the points at the same time.
size_t insertionIndex(const EnvelopePoints& points, double time);
// Removes the points with start <= time < end; returns how many.
size_t deletePointRange(EnvelopePoints& points, double start, double end);

// The curve between two points, `t` from 0 at the first to 1 at the second.
double shapeCurve(int shape, double tension, double t);

struct EnvelopeValue {
    double value = 0.0;
    double slope = 0.0;     // per second
    double constantFor = 0.0;  // seconds the value stays the same from here, 0 when it changes
};

// The value of the points at a time: before the first point the first value, after the last the
// last value; `fallback` when there are no points.
EnvelopeValue evaluatePoints(const EnvelopePoints& points, double time, double fallback);
// The envelope's effective value: an automation item over the time wins over the own points.
EnvelopeValue evaluate(const Envelope& envelope, double time);

}  // namespace sim
