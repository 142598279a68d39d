// What a picture of a window is made from: the draw data of its context's latest frame, the window's
// rectangle in it, and the font atlas texture its draw commands sample (their texture ID is the atlas).
#pragma once

#include <optional>
#include <string>

struct ImDrawData;

namespace sim {

class GuiStandIn;

struct GuiPicture {
    const ImDrawData* drawData = nullptr;  // every window of the context, back to front
    float x = 0, y = 0, width = 0, height = 0;
    const unsigned char* atlasPixels = nullptr;  // RGBA, 4 bytes a pixel, row by row
    int atlasWidth = 0, atlasHeight = 0;
    void* atlasId = nullptr;  // the texture ID the draw commands name the atlas by
};

// The picture of the open window titled `title`; nullopt when none is open or its context has not
// finished a frame. Valid until the next timer round.
std::optional<GuiPicture> windowPicture(GuiStandIn& gui, const std::string& title);

}  // namespace sim
