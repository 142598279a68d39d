// A software renderer of Dear ImGui's draw lists, for pictures of the headless host's windows.
// It does what a GPU backend does with the same data: textured, vertex-coloured triangles, clipped
// to each command's scissor rectangle and alpha-blended over what is already drawn.
#pragma once

#include <imgui/imgui.h>

#include "gui/raster_image.h"

namespace sim {

// A texture the draw commands name by id, as 8-bit RGBA rows (the font atlas's
// GetTexDataAsRGBA32 form). The pixels stay owned by the caller.
struct RgbaTexture {
    ImTextureID id = nullptr;
    const unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// Draws the frame onto a picture of DisplaySize * FramebufferScale pixels cleared to `background`.
// Commands naming a texture other than `texture` draw with their vertex colours alone; indices out of
// their buffers are skipped, so damaged draw data never reads outside its lists.
RgbaImage rasterize(const ImDrawData& frame, const RgbaTexture& texture, Rgba background = {});

}  // namespace sim
