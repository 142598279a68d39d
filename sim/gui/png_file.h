// Pictures as PNG: encoded in memory, or written to a file with the reason when that fails.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/raster_image.h"

namespace sim {

// The PNG bytes of the picture (8-bit RGBA); empty for an empty picture.
std::vector<std::uint8_t> encodePng(const RgbaImage& image);

// Writes the picture to `path`, replacing the file. Returns an empty text on success, else why not.
std::string writePng(const std::string& path, const RgbaImage& image);

}  // namespace sim
