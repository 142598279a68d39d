#include "view_moves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "project.h"

namespace sim {

void zoomAbout(const ArrangeArea& area, ArrangeView& view, double time, double factor) {
    if (!std::isfinite(time) || !(factor > 0)) return;
    int x = xOfTime(area, view, time);
    if (x < area.left || x >= area.left + area.width) x = area.left + area.width / 2;
    view.zoom = std::clamp(view.zoom * factor, kMinZoom, kMaxZoom);
    view.scroll = std::max(0.0, time - (x - area.left) / view.zoom);
}

void scrollBy(const Project& project, const ArrangeArea& area, ArrangeView& view, int xSteps, int ySteps) {
    view.scroll = std::max(0.0, view.scroll + static_cast<double>(xSteps) * kScrollStep / view.zoom);
    if (ySteps == 0) return;
    std::int64_t rows = 0;
    for (const auto& track : project.tracks) rows += rowSpan(*track);
    const std::int64_t last = std::max<std::int64_t>(0, rows - area.height);
    const std::int64_t y =
        static_cast<std::int64_t>(view.scrollY) + static_cast<std::int64_t>(ySteps) * kScrollStep;
    view.scrollY = static_cast<int>(std::clamp<std::int64_t>(y, 0, last));
}

}  // namespace sim
