#include "commands/tracks/track_heights.h"

namespace {
constexpr int kCoarseStepLimit = 600;
constexpr int kCycleLimit = 1200;
}  // namespace

int IncreasedHeight(int height) {
    return height <= kCoarseStepLimit ? 2 * height : static_cast<int>(height * 1.5);
}

int DecreasedHeight(int height) {
    return height <= kCoarseStepLimit ? height / 2 : static_cast<int>(height / 1.5);
}

int NextCycleHeight(int height) {
    const int next = IncreasedHeight(height);
    return next > kCycleLimit ? kCycleStartHeight : next;
}
