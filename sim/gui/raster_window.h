// The picture of one window as its context's latest frame drew it, and the screenshot a user takes
// of it.
#pragma once

#include <filesystem>
#include <string>

#include "gui/raster_image.h"

namespace sim {

class Host;
struct GuiPicture;

// What the screen showed of the window: its context's frame drawn over black (the colour the GUI
// extension clears its windows to), cut to the window's rectangle.
RgbaImage drawPicture(const GuiPicture& picture);

// Lets a timer round pass, so the picture shows what came before, then writes the picture of the
// window titled `title` to `file` as PNG. Throws GuiUserError when no such window is open or the
// file cannot be written.
void screenshot(Host& host, const std::string& title, const std::filesystem::path& file);

}  // namespace sim
