// Lengthening or shortening the fades of the selected items by one measured grid step.
#pragma once

// factor +1 lengthens, -1 shortens; a fade never goes below 0 and has no upper limit.
void NudgeFadeInByGrid(double factor);
void NudgeFadeOutByGrid(double factor);
void NudgeBothFadesByGrid(double factor);

void ZAV_NudgeIncreaseFadeInByGridSize();
void ZAV_NudgeIncreaseFadeOutByGridSize();
void ZAV_NudgeIncreaseBothFadesByGridSize();
void ZAV_NudgeDecreaseFadeInByGridSize();
void ZAV_NudgeDecreaseFadeOutByGridSize();
void ZAV_NudgeDecreaseBothFadesByGridSize();
void ZAV_NudgeFadeInByGridMouse();
void ZAV_NudgeFadeOutByGridMouse();
void ZAV_NudgeFadeBothByGridMouse();
