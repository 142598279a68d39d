// Where the user last worked: the cursor context (track panels, items or envelopes) and the FX
// parameter touched last.
#pragma once

#include <string>

namespace sim {

struct Take;
struct Track;

// The host's cursor contexts, as GetCursorContext2 numbers them.
enum CursorContext { trackPanels = 0, items = 1, envelopes = 2 };

// A parameter of an FX: of a take's chain when `take` is set, else of the track's normal or input chain.
// The FX is named by its GUID, so the parameter stays the same when FX are added before it.
struct TouchedParameter {
    Track* track = nullptr;
    Take* take = nullptr;
    bool input = false;
    std::string fxGuid;
    int parameter = -1;
};

struct Focus {
    // A new host has worked nowhere yet; its arrange view has the focus.
    int cursorContext = CursorContext::items;
    // The parameter last touched; none while `parameter` is -1.
    TouchedParameter lastTouched;
};

}  // namespace sim
