/*
 * Cuts a rectangle out of a picture by clamping its edges and copying row by row.
 */
#include "gui/raster_image.h"

#include <algorithm>

namespace sim {

RgbaImage crop(const RgbaImage& image, int x, int y, int width, int height) {
    const int left = std::clamp(x, 0, image.width);
    const int top = std::clamp(y, 0, image.height);
    // The end is counted from the unclamped start: x = -5 with width 20 gives columns 0 to 14. The
    // sum is long long, so huge sizes cannot overflow.
    const auto end = [](int start, int size, int low, int high) {
        return int(std::clamp<long long>((long long)start + std::max(size, 0), low, high));
    };
    const int right = end(x, width, left, image.width);
    const int bottom = end(y, height, top, image.height);
    RgbaImage part(right - left, bottom - top);
    for (int row = 0; row < part.height; ++row) {
        const auto first = image.pixels.begin() + std::ptrdiff_t(top + row) * image.width + left;
        std::copy(first, first + part.width, part.pixels.begin() + std::ptrdiff_t(row) * part.width);
    }
    return part;
}

}  // namespace sim
