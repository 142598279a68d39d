#include "track_panel.h"

namespace sim {

namespace {

struct Span {
    PanelPart part;
    int from;  // pixels from the panel's left edge
    int to;
};

// The name field, then the mute button, the volume knob and the pan knob.
constexpr Span kParts[] = {{PanelPart::name, 0, 140},
                           {PanelPart::mute, 140, 180},
                           {PanelPart::volume, 180, 250},
                           {PanelPart::pan, 250, 300}};

int panelLeft(const ArrangeArea& area) {
    return area.left - kTrackPanelWidth;
}

}  // namespace

PanelPart panelPartAt(const ArrangeArea& area, int x) {
    const int offset = x - panelLeft(area);
    for (const Span& span : kParts) {
        if (offset >= span.from && offset < span.to) return span.part;
    }
    return PanelPart::none;
}

int panelPartX(const ArrangeArea& area, PanelPart part) {
    for (const Span& span : kParts) {
        if (span.part == part) return panelLeft(area) + (span.from + span.to) / 2;
    }
    return panelLeft(area) - 1;
}

std::string panelThing(PanelPart part) {
    switch (part) {
        case PanelPart::name:
            return "tcp";
        case PanelPart::mute:
            return "tcp.mute";
        case PanelPart::volume:
            return "tcp.volume";
        case PanelPart::pan:
            return "tcp.pan";
        case PanelPart::none:
            break;
    }
    return {};
}

}  // namespace sim
