#include "arrange_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "project.h"

namespace sim {

namespace {

// A row position summed in 64 bits, as an int the screen can hold.
int toScreen(std::int64_t y) {
    return static_cast<int>(
        std::clamp<std::int64_t>(y, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The y of the top of the first track's row, in 64 bits.
std::int64_t firstRowTop(const ArrangeArea& area, const ArrangeView& view) {
    return static_cast<std::int64_t>(area.top) - view.scrollY;
}

// The screen y of the top of the track's row, in 64 bits.
std::int64_t rowTop64(const Project& project, const ArrangeArea& area, const ArrangeView& view,
                      const Track& track) {
    std::int64_t y = firstRowTop(area, view);
    for (const auto& each : project.tracks) {
        if (each.get() == &track) break;
        y += rowSpan(*each);
    }
    return y + (track.spacer && shownInTrackList(track) ? kSpacerHeight : 0);
}

// The tightest folder state above the track: 0 none, 1 collapsed, 2 fully collapsed.
int enclosingCompact(const Track& track) {
    if (track.master || !track.project) return 0;
    int compact = 0;
    for (const Track* parent = track.project->parentTrack(track); parent && compact < 2;
         parent = track.project->parentTrack(*parent)) {
        compact = std::max(compact, std::clamp(parent->folderCompact, 0, 2));
    }
    return compact;
}

}  // namespace

int rowHeight(const Track& track) {
    const int height = std::clamp(track.height(), 0, kMaxTrackHeight);
    switch (enclosingCompact(track)) {
        case 0:
            return height;
        case 1:
            return std::min(height, kCollapsedRowHeight);
        default:
            return 0;
    }
}

bool shownInTrackList(const Track& track) {
    return enclosingCompact(track) < 2;
}

int rowSpan(const Track& track) {
    if (!shownInTrackList(track)) return 0;
    return rowHeight(track) + (track.spacer ? kSpacerHeight : 0);
}

double timeAtX(const ArrangeArea& area, const ArrangeView& view, int x) {
    return view.scroll + (x - area.left) / view.zoom;
}

int xOfTime(const ArrangeArea& area, const ArrangeView& view, double time) {
    const double x = std::round((time - view.scroll) * view.zoom) + area.left;
    if (!(x > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return x < std::numeric_limits<int>::max() ? static_cast<int>(x) : std::numeric_limits<int>::max();
}

int rowTop(const Project& project, const ArrangeArea& area, const ArrangeView& view, const Track& track) {
    return toScreen(rowTop64(project, area, view, track));
}

ArrangePoint pointAt(Project& project, const ArrangeArea& area, const ArrangeView& view, int x, int y,
                     bool allowLocked) {
    ArrangePoint point;
    if (!area.contains(x, y)) return point;
    point.inView = true;
    point.time = timeAtX(area, view, x);
    std::int64_t top = firstRowTop(area, view);
    for (const auto& track : project.tracks) {
        // A spacer's gap above the row belongs to no track.
        const std::int64_t rowStart = top + rowSpan(*track) - rowHeight(*track);
        const std::int64_t bottom = top + rowSpan(*track);
        if (y >= rowStart && y < bottom) {
            point.track = track.get();
            break;
        }
        if (y < rowStart) break;
        top = bottom;
    }
    if (!point.track) return point;
    for (const auto& item : point.track->items) {
        if (item->position > point.time) break;
        const bool locked = (item->lock & 1) != 0;
        if (point.time < item->end() && (allowLocked || !locked)) {
            point.item = item.get();
            break;
        }
    }
    return point;
}

void reveal(const Project& project, const ArrangeArea& area, ArrangeView& view, double time,
            const Track& track) {
    const int x = xOfTime(area, view, time);
    if (x < area.left || x >= area.left + area.width) {
        // Whole seconds at the left edge keep the times under the pixels as round as the zoom allows.
        view.scroll = std::max(0.0, std::floor(time - area.width / view.zoom / 2));
    }
    const std::int64_t top = rowTop64(project, area, view, track);
    const std::int64_t areaTop = area.top;
    if (top < areaTop || top + rowHeight(track) > areaTop + area.height) {
        view.scrollY = toScreen(std::max<std::int64_t>(0, top - areaTop + view.scrollY));
    }
}

}  // namespace sim
