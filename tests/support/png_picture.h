// PNG files read back into pictures with stb's decoder, for tests of the pictures the host writes.
#pragma once

#include <stb/stb_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "gui/raster_image.h"

namespace owltest {

// The picture the PNG bytes hold, as 8-bit RGBA; empty when they are not a PNG.
inline sim::RgbaImage decodePng(const std::vector<unsigned char>& bytes) {
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!pixels) return {};
    sim::RgbaImage image(width, height);
    std::memcpy(image.pixels.data(), pixels.get(), image.pixels.size() * 4);
    return image;
}

inline sim::RgbaImage readPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return decodePng({std::istreambuf_iterator<char>(in), {}});
}

}  // namespace owltest
