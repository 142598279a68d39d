#include "gui/gui_picture.h"

#include <imgui/imgui.h>

#include "gui/gui_standin.h"

namespace sim {

std::optional<GuiPicture> windowPicture(GuiStandIn& gui, const std::string& title) {
    auto found = gui.window(title);
    if (!found) return std::nullopt;
    GuiPicture picture;
    picture.drawData = found->context->drawData();
    if (!picture.drawData) return std::nullopt;
    picture.x = found->window.x;
    picture.y = found->window.y;
    picture.width = found->window.width;
    picture.height = found->window.height;
    unsigned char* pixels = nullptr;
    found->context->atlas()->GetTexDataAsRGBA32(&pixels, &picture.atlasWidth, &picture.atlasHeight);
    picture.atlasPixels = pixels;
    picture.atlasId = found->context->atlas()->TexID;
    return picture;
}

}  // namespace sim
