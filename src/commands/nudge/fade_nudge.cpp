#include "commands/nudge/fade_nudge.h"

#include <vector>

#include "commands/nudge/grid_nudge.h"
#include "commands/nudge/wheel_value.h"
#include "host/reaper_api.h"
#include "model/item.h"
#include "model/item_queries.h"

namespace {

struct Fades {
    bool in;
    bool out;
};

constexpr Fades kFadeIn{true, false};
constexpr Fades kFadeOut{false, true};
constexpr Fades kBothFades{true, true};

// The automatic (crossfade) lengths are left as they are.
void nudgeFades(Fades fades, double factor) {
    const double step = factor * GridLengthInMS();
    std::vector<Item> items;
    GetSelected(items);
    for (Item& item : items) {
        if (fades.in) item.fadeInLen_set(item.fadeInLen() + step);
        if (fades.out) item.fadeOutLen_set(item.fadeOutLen() + step);
    }
}

void withUndo(Fades fades, double factor) {
    Undo_BeginBlock();
    nudgeFades(fades, factor);
    Undo_EndBlock("Adjust Item Fade", -1);
}

// A high wheel value lengthens.
double wheelFactor(const char* underscoredId) {
    return WheelValue(underscoredId) > kWheelHighAbove ? 1.0 : -1.0;
}

}  // namespace

void NudgeFadeInByGrid(double factor) {
    nudgeFades(kFadeIn, factor);
}
void NudgeFadeOutByGrid(double factor) {
    nudgeFades(kFadeOut, factor);
}
void NudgeBothFadesByGrid(double factor) {
    nudgeFades(kBothFades, factor);
}

void ZAV_NudgeIncreaseFadeInByGridSize() {
    withUndo(kFadeIn, 1.0);
}
void ZAV_NudgeIncreaseFadeOutByGridSize() {
    withUndo(kFadeOut, 1.0);
}
void ZAV_NudgeIncreaseBothFadesByGridSize() {
    withUndo(kBothFades, 1.0);
}
void ZAV_NudgeDecreaseFadeInByGridSize() {
    withUndo(kFadeIn, -1.0);
}
void ZAV_NudgeDecreaseFadeOutByGridSize() {
    withUndo(kFadeOut, -1.0);
}
void ZAV_NudgeDecreaseBothFadesByGridSize() {
    withUndo(kBothFades, -1.0);
}

void ZAV_NudgeFadeInByGridMouse() {
    NudgeFadeInByGrid(wheelFactor("_OB_NUDGEFADEINMOUSE"));
}
void ZAV_NudgeFadeOutByGridMouse() {
    NudgeFadeOutByGrid(wheelFactor("_OB_NUDGEFADEOUTMOUSE"));
}
void ZAV_NudgeFadeBothByGridMouse() {
    NudgeBothFadesByGrid(wheelFactor("_OB_NUDGEFADEBOTHMOUSE"));
}
