// Screenshots of the extension's windows on the GUI stand-in: the picture is what Dear ImGui laid out
// in the latest frame, and a changed window gives a changed picture.

#include "gui/gui_user.h"
#include "gui/raster_window.h"
#include "support/host_fixture.h"
#include "support/png_picture.h"

namespace owltest {
namespace {

using sim::Rgba;
using sim::RgbaImage;

constexpr const char* kDemoTitle = "Hello World!";

// Pixels of the box (in window coordinates) much lighter than the window's background.
int lightPixels(const RgbaImage& image, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) count += image.at(x, y).g > 150 ? 1 : 0;
    return count;
}

class GuiScreenshotTest : public HostTest {
protected:
    RgbaImage shot(const std::string& name) {
        const auto file = m_dir.path() / name;
        sim::screenshot(host(), kDemoTitle, file);
        return readPng(file);
    }
    TemporaryDir m_dir;
};

TEST_F(GuiScreenshotTest, PictureOfTheDemoWindowAsDearImGuiLaidItOut) {
    start();
    run("ZAV_TEST");
    const RgbaImage before = shot("demo.png");
    const auto window = host().gui.window(kDemoTitle)->window;
    ASSERT_EQ(before.width, 400);
    ASSERT_EQ(before.height, 80);

    const sim::GuiWidget& button = sim::widgetOf(host(), kDemoTitle, "Click me!");
    const int bx = int(button.x0 - window.x), by = int(button.y0 - window.y);
    const int bw = int(button.x1 - button.x0), bh = int(button.y1 - button.y0);
    // The button's fill (its default colour, blue, over the window) at its corner, its label inside.
    const Rgba fill = before.at(bx + 1, by + 1);
    EXPECT_GT(fill.b, fill.r + 40) << "button fill";
    EXPECT_EQ(fill.a, 255);
    EXPECT_GT(lightPixels(before, bx, by, bx + bw, by + bh), 20) << "the label";
    int edges = 0;  // glyphs from the font atlas: antialiased, between the fill and the text colour
    for (int y = by; y < by + bh; ++y)
        for (int x = bx; x < bx + bw; ++x)
            edges += before.at(x, y).g > fill.g + 30 && before.at(x, y).g < 150;
    EXPECT_GT(edges, 10) << "glyph edges";
    // The window's background below the widgets is dark and opaque.
    const Rgba empty = before.at(before.width - 5, before.height - 5);
    EXPECT_LT(empty.g, 60);
    EXPECT_EQ(empty.a, 255);

    // A click shows "\o/" right of the button: the next picture has it, the first did not.
    const int right = bx + bw + 4;
    EXPECT_EQ(lightPixels(before, right, by, right + 40, by + bh), 0);
    sim::click(host(), kDemoTitle, "Click me!");
    const RgbaImage after = shot("clicked.png");
    EXPECT_GT(lightPixels(after, right, by, right + 40, by + bh), 10);
}

}  // namespace
}  // namespace owltest
