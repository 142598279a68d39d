/*
 * The picture is encoded completely in memory before the file is opened, so a picture that gives
 * no bytes leaves an existing file as it was.
 */
#include "gui/png_file.h"

#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace sim {

std::vector<std::uint8_t> encodePng(const RgbaImage& image) {
    std::vector<std::uint8_t> bytes;
    if (image.width <= 0 || image.height <= 0) return bytes;
    static_assert(sizeof(Rgba) == 4, "pixels are handed to the encoder as packed RGBA rows");
    // stb hands over the encoded data through a plain function pointer, so the lambda captures
    // nothing and gets the vector as its context.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* first = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), first, first + size);
    };
    // The last argument is the length of a row in bytes: 10 pixels take 40.
    if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.pixels.data(),
                                image.width * 4))
        bytes.clear();
    return bytes;
}

std::string writePng(const std::string& path, const RgbaImage& image) {
    const std::vector<std::uint8_t> bytes = encodePng(image);
    if (bytes.empty()) return "nothing to write: the picture is empty";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + path + ": " + std::strerror(errno);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so the check after it also catches a write that
    // fails this late.
    out.close();
    if (!out) return "cannot write " + path + ": " + std::strerror(errno);
    return {};
}

}  // namespace sim
