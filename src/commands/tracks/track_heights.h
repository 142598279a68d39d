// The coarse height steps of the track panel, in pixels: doubling or halving up to 600, then by
// one and a half, truncated.
#pragma once

int IncreasedHeight(int height);
int DecreasedHeight(int height);
// The next height of the cycle: the increase step, back to the cycle's start above 1200.
int NextCycleHeight(int height);

constexpr int kCycleStartHeight = 20;
