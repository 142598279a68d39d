// The track control panel: a strip left of the arrange view, one row per track beside the track's
// arrange row, holding from left to right the track's name, its mute button, volume and pan knobs.
#pragma once

#include <string>

#include "arrange_view.h"

namespace sim {

enum class PanelPart { none, name, mute, volume, pan };

constexpr int kTrackPanelWidth = 300;  // pixels, ending at the arrange view's left edge

// The part of the panel at screen column x; none outside the panel.
PanelPart panelPartAt(const ArrangeArea& area, int x);
// The screen column of the middle of a part.
int panelPartX(const ArrangeArea& area, PanelPart part);
// The host's name of what lies there, as GetThingFromPoint gives it: "tcp", "tcp.mute", ...
std::string panelThing(PanelPart part);

}  // namespace sim
