#include "gui/raster_window.h"

#include <cmath>

#include "gui/gui_context.h"
#include "gui/gui_user.h"
#include "gui/png_file.h"
#include "gui/raster.h"
#include "host.h"

namespace sim {

RgbaImage windowPicture(GuiContext& context, const GuiWindow& window) {
    const ImDrawData* frame = context.drawData();
    ImFontAtlas* atlas = context.atlas();
    if (!frame || !atlas) return {};
    RgbaTexture texture;
    unsigned char* pixels = nullptr;
    atlas->GetTexDataAsRGBA32(&pixels, &texture.width, &texture.height);
    texture.pixels = pixels;
    texture.id = atlas->TexID;
    const RgbaImage screen = rasterize(*frame, texture, Rgba{0, 0, 0, 255});
    const ImVec2 scale = frame->FramebufferScale, origin = frame->DisplayPos;
    const auto pixel = [](float v) { return int(std::lround(std::fmax(-1e6f, std::fmin(v, 1e6f)))); };
    return crop(screen, pixel((window.x - origin.x) * scale.x), pixel((window.y - origin.y) * scale.y),
                pixel(window.width * scale.x), pixel(window.height * scale.y));
}

void screenshot(Host& host, const std::string& title, const std::filesystem::path& file) {
    guiRound(host);
    const auto found = host.gui.window(title);
    if (!found) throw GuiUserError("no window titled \"" + title + "\" is open");
    const RgbaImage picture = windowPicture(*found->context, found->window);
    if (picture.width == 0 || picture.height == 0)
        throw GuiUserError("the window \"" + title + "\" shows nothing to take a picture of");
    const std::string failure = writePng(file.string(), picture);
    if (!failure.empty()) throw GuiUserError(failure);
}

}  // namespace sim
