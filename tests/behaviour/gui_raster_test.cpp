// Pictures of Dear ImGui frames: a real frame laid out by Dear ImGui, drawn by the software renderer,
// checked pixel by pixel, and the PNG form read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "gui/png_file.h"
#include "gui/raster.h"
#include "support/png_picture.h"

namespace owltest {
namespace {

using sim::Rgba;
using sim::RgbaImage;

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr Rgba kClear{0, 0, 0, 0};
constexpr ImU32 kRed = IM_COL32(255, 0, 0, 255);
constexpr ImU32 kGreen = IM_COL32(0, 255, 0, 255);

// Expected colour for translucent drawing: each channel is the colour times its alpha plus the
// rest of what lies below, and the 0.5 rounds to the nearest step. Blue at alpha 128/255 over a
// blue of 15 gives 128 + 7.47, so 135. Over kClear the colour is just scaled by its alpha.
Rgba over(ImVec4 colour, Rgba below) {
    const auto mix = [&](float c, std::uint8_t b) {
        return std::uint8_t(c * colour.w * 255 + b * (1 - colour.w) + 0.5f);
    };
    return {mix(colour.x, below.r), mix(colour.y, below.g), mix(colour.z, below.b),
            std::uint8_t((colour.w + below.a / 255.0f * (1 - colour.w)) * 255 + 0.5f)};
}

// Allows one step of difference per channel, as a blended pixel may be rounded differently from
// over(). Opaque fills are compared with == instead.
bool near(Rgba a, Rgba b) {
    const auto close = [](int x, int y) { return std::abs(x - y) <= 1; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// One Dear ImGui context with the DejaVu Sans atlas, whose frames a test draws and renders.
class Frame {
public:
    explicit Frame(ImVec2 display = {320, 200}, ImVec2 scale = {1, 1}) : m_context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = display;
        io.DisplayFramebufferScale = scale;
        io.DeltaTime = 1.0f / 30;
        m_font = io.Fonts->AddFontFromFileTTF(kFontFile, 16);
        unsigned char* pixels = nullptr;
        // This builds the atlas, which Dear ImGui needs before the first NewFrame(). The pixel
        // memory belongs to the atlas, so it lasts as long as the context.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &m_texture.width, &m_texture.height);
        m_texture.pixels = pixels;
        // The address of m_texture serves as its id. The atlas gets the same one, so text commands
        // carry an id that matches the texture given to rasterize().
        m_texture.id = reinterpret_cast<ImTextureID>(&m_texture);
        io.Fonts->SetTexID(m_texture.id);
    }
    ~Frame() { ImGui::DestroyContext(m_context); }
    // A copy would destroy the same context twice, and its texture id would still point into the
    // first object.
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    bool hasFont() const { return m_font != nullptr; }

    // Lays out one frame with `body` inside a window at (x, y) of the given size, and renders it.
    ImDrawData& draw(ImVec2 at, ImVec2 size, const std::function<void()>& body) {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(at);
        ImGui::SetNextWindowSize(size);
        ImGui::Begin("Picture", nullptr, ImGuiWindowFlags_NoSavedSettings);
        body();
        ImGui::End();
        ImGui::Render();
        // The draw data belongs to the context and is valid until the next NewFrame(). It is
        // returned non-const so that a test can damage it before picture() reads it.
        return *ImGui::GetDrawData();
    }

    RgbaImage picture(const ImDrawData& data) const { return sim::rasterize(data, m_texture, kClear); }

private:
    ImGuiContext* m_context;
    ImFont* m_font = nullptr;
    sim::RgbaTexture m_texture;
};

struct Box {
    int left, top, right, bottom;
};

// Reads the rectangle of the widget submitted last, so it must be called inside the `body` of
// draw(), directly after that widget.
Box lastItem() {
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    return {int(min.x), int(min.y), int(max.x), int(max.y)};
}

// The box is half-open: {50, 60, 120, 100} covers 70 * 40 pixels. It must lie within the image,
// since it is not cut to it here.
int countPixels(const RgbaImage& image, const Box& box, const std::function<bool(Rgba)>& wanted) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) count += wanted(image.at(x, y)) ? 1 : 0;
    return count;
}

TEST(GuiRaster, DrawsTheWindowItsTextAndAColouredButton) {
    Frame frame;
    ASSERT_TRUE(frame.hasFont()) << kFontFile;
    Box text{}, button{};
    // The window covers x 20 to 220 and y 30 to 150, and the points sampled below lie on either
    // side of these edges.
    const ImDrawData& data = frame.draw({20, 30}, {200, 120}, [&] {
        ImGui::Text("Timecode");
        text = lastItem();
        ImGui::PushStyleColor(ImGuiCol_Button, kRed);
        ImGui::Button("Go");
        button = lastItem();
        ImGui::PopStyleColor();
    });
    const RgbaImage image = frame.picture(data);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 200);

    const Rgba windowBg = over(ImGui::GetStyle().Colors[ImGuiCol_WindowBg], kClear);
    EXPECT_PRED2(near, image.at(200, 140), windowBg) << "empty window area";
    EXPECT_EQ(image.at(10, 10), kClear) << "outside the window";
    EXPECT_EQ(image.at(230, 90), kClear) << "right of the window";
    EXPECT_EQ(image.at(100, 160), kClear) << "below the window";

    // The button's fill, away from its label.
    EXPECT_EQ(image.at(button.left + 1, button.top + 1), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(image.at(button.right - 2, button.bottom - 2), (Rgba{255, 0, 0, 255}));

    // Glyphs come from the atlas's coverage: text-coloured stems, lighter edges, and window background
    // between the letters.
    const Rgba textColour = over(ImGui::GetStyle().Colors[ImGuiCol_Text], windowBg);
    // Green stands for brightness. `inked` takes everything more than 100 steps above the
    // background, stems included, while `edges` leaves out values within 20 steps of either end.
    // The limit on `bare` rules out glyphs drawn as filled blocks.
    const int solid = countPixels(image, text, [&](Rgba p) { return near(p, textColour); });
    const int inked = countPixels(image, text, [&](Rgba p) { return p.g > windowBg.g + 100; });
    const int bare = countPixels(image, text, [&](Rgba p) { return near(p, windowBg); });
    const int edges =
        countPixels(image, text, [&](Rgba p) { return p.g > windowBg.g + 20 && p.g < textColour.g - 20; });
    const int area = (text.right - text.left) * (text.bottom - text.top);
    EXPECT_GT(solid, 0);
    EXPECT_GT(inked, area / 20);
    EXPECT_GT(bare, area / 3);
    EXPECT_GT(edges, area / 50) << "antialiased glyph edges";
}

TEST(GuiRaster, HonoursEachCommandsClipRectangle) {
    Frame frame;
    const ImDrawData& data = frame.draw({0, 0}, {300, 180}, [&] {
        ImDrawList* list = ImGui::GetWindowDrawList();
        // The rectangle reaches past the clip on all four sides, so each edge has something to
        // cut. `false` keeps the clip from being intersected with the window's own.
        list->PushClipRect({50, 60}, {120, 100}, false);
        list->AddRectFilled({10, 10}, {200, 150}, kGreen);
        list->PopClipRect();
    });
    const RgbaImage image = frame.picture(data);
    const Rgba green{0, 255, 0, 255};
    const Box clip{50, 60, 120, 100};
    EXPECT_EQ(countPixels(image, clip, [&](Rgba p) { return p == green; }), 70 * 40);
    EXPECT_EQ(countPixels(image, {0, 0, 300, 180}, [&](Rgba p) { return p == green; }), 70 * 40)
        << "green outside the clip rectangle";
}

TEST(GuiRaster, BlendsTranslucentFillsOncePerPixel) {
    // A rectangle is two triangles sharing a diagonal: each pixel on it is blended once, not twice.
    Frame frame;
    const ImDrawData& data = frame.draw({0, 0}, {300, 180}, [&] {
        ImGui::GetWindowDrawList()->AddRectFilled({40, 40}, {72, 72}, IM_COL32(0, 0, 255, 128));
    });
    const RgbaImage image = frame.picture(data);
    // (40, 40) lies on the shared diagonal, so comparing the other pixels with it exposes a second
    // blend: over a background blue of 15, one blend gives 135 and two give 195.
    const Rgba first = image.at(40, 40);
    EXPECT_EQ(countPixels(image, {40, 40, 72, 72}, [&](Rgba p) { return p == first; }), 32 * 32);
    const Rgba windowBg = image.at(30, 30);
    EXPECT_PRED2(near, first, over({0, 0, 1, 128 / 255.0f}, windowBg));
    EXPECT_EQ(image.at(72, 72), windowBg) << "the fill ends at its far corner";
}

TEST(GuiRaster, ScalesToTheFramebuffer) {
    Frame frame({160, 100}, {2, 2});
    const ImDrawData& data = frame.draw({0, 0}, {160, 100}, [&] {
        // At scale 2 this becomes x 20 to 60 and y 100 to 110: 40 * 10 pixels, with (20, 100) and
        // (59, 109) as opposite corners.
        ImGui::GetWindowDrawList()->AddRectFilled({10, 50}, {30, 55}, kGreen);
    });
    const RgbaImage image = frame.picture(data);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 200);
    const Rgba green{0, 255, 0, 255};
    EXPECT_EQ(countPixels(image, {0, 0, 320, 200}, [&](Rgba p) { return p == green; }), 40 * 10);
    EXPECT_EQ(image.at(20, 100), green);
    EXPECT_EQ(image.at(59, 109), green);
}

TEST(GuiRaster, SkipsIndicesOutsideTheVertexBuffer) {
    Frame frame;
    ImDrawData& data = frame.draw({0, 0}, {300, 180}, [&] {
        ImGui::GetWindowDrawList()->AddRectFilled({40, 40}, {80, 80}, kGreen);
    });
    ImDrawList* list = data.CmdLists[0];
    // The fill's six indices come last in the list, so this breaks only its second triangle. 60000
    // fits a 16-bit index but is far past the vertices of this small frame.
    list->IdxBuffer[list->IdxBuffer.Size - 1] = ImDrawIdx(60000);
    list->CmdBuffer[list->CmdBuffer.Size - 1].ElemCount += 30;  // past the end of the index buffer too
    const RgbaImage image = frame.picture(data);
    const Rgba green{0, 255, 0, 255};
    const int drawn = countPixels(image, {40, 40, 80, 80}, [&](Rgba p) { return p == green; });
    EXPECT_GT(drawn, 0) << "the intact triangle";
    EXPECT_LT(drawn, 40 * 40) << "the damaged one";
}

TEST(GuiRaster, EmptyFrameGivesABackgroundPicture) {
    ImDrawData nothing;
    nothing.DisplaySize = {4, 3};
    nothing.FramebufferScale = {1, 1};
    // With no command lists there is nothing to sample from the texture, and all 4 * 3 pixels keep
    // the background.
    const RgbaImage image = sim::rasterize(nothing, {}, {1, 2, 3, 4});
    ASSERT_EQ(image.pixels.size(), 12u);
    EXPECT_EQ(image.at(3, 2), (Rgba{1, 2, 3, 4}));
}

TEST(GuiRaster, PngKeepsEveryPixel) {
    // The sides differ and each channel follows its own formula, so swapped axes or channels would
    // show. The largest products, 4 * 50 and 2 * 100, fit a byte.
    RgbaImage image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.at(x, y) = {std::uint8_t(x * 50), std::uint8_t(y * 100), std::uint8_t(x + y),
                              std::uint8_t(255 - x)};

    const RgbaImage back = decodePng(sim::encodePng(image));
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_TRUE(back.pixels == image.pixels);

    const auto folder = std::filesystem::temp_directory_path() / ("owl-raster-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "picture.png").string();
    // writePng() reports through its return value: empty means written, anything else is the
    // error. A missing folder and an image without pixels must both give an error.
    EXPECT_EQ(sim::writePng(file, image), "");
    EXPECT_TRUE(readPng(file).pixels == image.pixels);

    EXPECT_NE(sim::writePng((folder / "missing" / "picture.png").string(), image), "");
    EXPECT_NE(sim::writePng(file, RgbaImage{}), "");
    std::filesystem::remove_all(folder);
}

TEST(GuiRaster, CropCutsToTheImage) {
    RgbaImage image(4, 4);
    image.at(2, 1) = {9, 9, 9, 9};
    // From column 2 the image has two columns left, so the width of 10 is cut to 2; rows 1 and 2
    // both fit.
    const RgbaImage part = sim::crop(image, 2, 1, 10, 2);
    ASSERT_EQ(part.width, 2);
    ASSERT_EQ(part.height, 2);
    EXPECT_EQ(part.at(0, 0), (Rgba{9, 9, 9, 9}));
    // This area ends left of the image and starts below its last row, so nothing overlaps and the
    // result is an empty image.
    EXPECT_EQ(sim::crop(image, -3, 5, 2, 2).pixels.size(), 0u);
}

}  // namespace
}  // namespace owltest
