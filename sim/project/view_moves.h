// Zooming and scrolling the arrange view, as the host's view commands and a control surface do.
#pragma once

#include "arrange_view.h"

namespace sim {

// One step of the host's horizontal zoom commands multiplies or divides the zoom by this.
constexpr double kZoomStep = 2.0;
// The zoom stays within these, in pixels per second.
constexpr double kMinZoom = 0.01;
constexpr double kMaxZoom = 100000.0;
// One step of CSurf_OnScroll moves the view by this many pixels.
constexpr int kScrollStep = 8;

// Sets the zoom to `factor` times what it is (within its bounds), keeping `time` where it is on the
// screen; a time outside the view comes to its middle. The view never starts before 0.
void zoomAbout(const ArrangeArea& area, ArrangeView& view, double time, double factor);

// Scrolls by whole steps: x to the right for positive `xSteps` (never before 0), y down the track
// list for positive `ySteps` (never past its end).
void scrollBy(const Project& project, const ArrangeArea& area, ArrangeView& view, int xSteps, int ySteps);

}  // namespace sim
