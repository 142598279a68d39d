// Stepping the edit cursor through the transients the selected items play: those of each item's
// active take's source (see MediaFiles), where the item plays them.
#include "commands/transient_commands.h"

#include <cmath>
#include <limits>

#include "commands/edit_cursor.h"
#include "commands/host_commands.h"
#include "host.h"
#include "project/transients.h"

namespace sim {

namespace {

// A transient this close to the cursor is the one the cursor stands on.
constexpr double kSameTime = 1e-9;

template <bool Next>
void toTransient(Host& host, Project& project) {
    const double cursor = project.cursor;
    double best = Next ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    for (const Item* item : project.index().selectedItems) {
        const Take* take = item->active();
        if (!take || !take->source || take->source->isMidi()) continue;
        const MediaFile* media = host.media.find(take->source->file);
        if (!media) continue;
        for (double time : transientTimes(*item, *take, media->transients)) {
            if (Next && time > cursor + kSameTime && time < best) best = time;
            if (!Next && time < cursor - kSameTime && time > best) best = time;
        }
    }
    if (std::isfinite(best)) moveEditCursor(project, best);
}

}  // namespace

void defineTransientCommands(HostCommands& commands) {
    commands.define(40375, &toTransient<true>);
    commands.define(40376, &toTransient<false>);
}

}  // namespace sim
