/*
 * Turns a window's draw data into a PNG file: the whole frame is rasterized, the window's
 * rectangle is cut out of it, and the result is written.
 */
#include "gui/raster_window.h"

#include <cmath>

#include "gui/gui_picture.h"
#include "gui/gui_user.h"
#include "gui/png_file.h"
#include "gui/raster.h"
#include "host.h"

namespace sim {

RgbaImage drawPicture(const GuiPicture& picture) {
    if (!picture.drawData) return {};
    const ImDrawData& frame = *picture.drawData;
    const RgbaTexture atlas{picture.atlasId, picture.atlasPixels, picture.atlasWidth, picture.atlasHeight};
    const RgbaImage screen = rasterize(frame, atlas, Rgba{0, 0, 0, 255});
    const ImVec2 scale = frame.FramebufferScale, origin = frame.DisplayPos;
    // Held to a million either way before rounding, so the conversion to int stays in range, even
    // for NaN.
    const auto pixel = [](float v) { return int(std::lround(std::fmax(-1e6f, std::fmin(v, 1e6f)))); };
    // From Dear ImGui's coordinates to pixels of the frame: x = 110 with origin 100 and scale 2 is
    // column 20.
    return crop(screen, pixel((picture.x - origin.x) * scale.x), pixel((picture.y - origin.y) * scale.y),
                pixel(picture.width * scale.x), pixel(picture.height * scale.y));
}

void screenshot(Host& host, const std::string& title, const std::filesystem::path& file) {
    guiRound(host);
    const auto picture = windowPicture(host.gui, title);
    if (!picture) throw GuiUserError("no window titled \"" + title + "\" is open");
    const RgbaImage image = drawPicture(*picture);
    // A window wholly outside the frame is cropped to nothing.
    if (image.width == 0 || image.height == 0)
        throw GuiUserError("the window \"" + title + "\" shows nothing to take a picture of");
    const std::string failure = writePng(file.string(), image);
    if (!failure.empty()) throw GuiUserError(failure);
}

}  // namespace sim
