#include "gui/raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sim {
namespace {

// No side of a picture is longer than this, whatever size the frame claims.
constexpr int kLargestSide = 16384;

struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
};

Colour operator*(Colour x, Colour y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

// Dear ImGui packs colours as IM_COL32: red in the lowest byte, alpha in the highest.
Colour unpack(ImU32 packed) {
    const auto channel = [packed](int shift) { return float((packed >> shift) & 0xFFu) / 255.0f; };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
            channel(IM_COL32_A_SHIFT)};
}

Colour unpack(const unsigned char* rgba) {
    return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

// v held to [low, high]; NaN goes to low, so the result is always safe to convert to int.
float bounded(float v, float low, float high) {
    return v > low ? (v < high ? v : high) : low;
}

std::uint8_t toByte(float v) {
    return std::uint8_t(std::lround(bounded(v, 0.0f, 1.0f) * 255.0f));
}

struct Point {
    double x = 0, y = 0;
};

// Pixels [left, right) x [top, bottom) that a command may touch: its scissor cut to the picture.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
};

Area scissor(const ImVec4& clip, const ImDrawData& frame, const RgbaImage& image) {
    const ImVec2 origin = frame.DisplayPos, scale = frame.FramebufferScale;
    const auto column = [&](float x) {
        return int(bounded((x - origin.x) * scale.x, 0, float(image.width)));
    };
    const auto row = [&](float y) { return int(bounded((y - origin.y) * scale.y, 0, float(image.height))); };
    return {column(clip.x), row(clip.y), column(clip.z), row(clip.w)};
}

// Twice the signed area of (a, b, p): which side of the edge a->b the point p lies on.
double edgeSide(const Point& a, const Point& b, const Point& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A pixel centre exactly on an edge belongs to one of the two triangles sharing that edge only (the
// rule is antisymmetric in the edge's direction), so the two halves of a rectangle never blend twice
// along their diagonal.
bool covers(double side, const Point& a, const Point& b) {
    if (side != 0) return side > 0;
    return b.y > a.y || (b.y == a.y && b.x > a.x);
}

Colour sample(const RgbaTexture& texture, float u, float v) {
    // Bilinear filtering with edges clamped, as the GPU backends set up the font texture.
    const float x = bounded(u * float(texture.width) - 0.5f, -1.0f, float(texture.width));
    const float y = bounded(v * float(texture.height) - 0.5f, -1.0f, float(texture.height));
    const float x0 = std::floor(x), y0 = std::floor(y);
    const float fx = x - x0, fy = y - y0;
    const auto texel = [&](float tx, float ty) {
        const int column = int(bounded(tx, 0, float(texture.width - 1)));
        const int row = int(bounded(ty, 0, float(texture.height - 1)));
        return unpack(texture.pixels +
                      (std::size_t(row) * std::size_t(texture.width) + std::size_t(column)) * 4);
    };
    const Colour c00 = texel(x0, y0), c10 = texel(x0 + 1, y0), c01 = texel(x0, y0 + 1),
                 c11 = texel(x0 + 1, y0 + 1);
    const auto mix = [&](float a, float b, float c, float d) {
        return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
    };
    return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
            mix(c00.a, c10.a, c01.a, c11.a)};
}

// Source over destination for colour, and the alpha the backends keep (one, one-minus-source-alpha).
void blend(Rgba& target, const Colour& source) {
    const float keep = 1.0f - bounded(source.a, 0, 1);
    target.r = toByte(source.r * source.a + target.r / 255.0f * keep);
    target.g = toByte(source.g * source.a + target.g / 255.0f * keep);
    target.b = toByte(source.b * source.a + target.b / 255.0f * keep);
    target.a = toByte(source.a + target.a / 255.0f * keep);
}

struct Corner {
    Point at;
    Colour colour;
    float u = 0, v = 0;
};

void fillTriangle(RgbaImage& image, const Area& clip, Corner c0, Corner c1, Corner c2,
                  const RgbaTexture* texture) {
    double area = edgeSide(c0.at, c1.at, c2.at);
    if (!(std::fabs(area) > 0)) return;  // degenerate, or NaN coordinates
    if (area < 0) {
        std::swap(c1, c2);
        area = -area;
    }
    const auto low = [](double a, double b, double c) { return std::floor(std::min({a, b, c})); };
    const auto high = [](double a, double b, double c) { return std::ceil(std::max({a, b, c})); };
    const auto inside = [](double v, int first, int last) {
        return int(std::clamp(v, double(first), double(last)));
    };
    const int left = inside(low(c0.at.x, c1.at.x, c2.at.x), clip.left, clip.right);
    const int right = inside(high(c0.at.x, c1.at.x, c2.at.x), clip.left, clip.right);
    const int top = inside(low(c0.at.y, c1.at.y, c2.at.y), clip.top, clip.bottom);
    const int bottom = inside(high(c0.at.y, c1.at.y, c2.at.y), clip.top, clip.bottom);

    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Point centre{x + 0.5, y + 0.5};
            const double w0 = edgeSide(c1.at, c2.at, centre);
            const double w1 = edgeSide(c2.at, c0.at, centre);
            const double w2 = edgeSide(c0.at, c1.at, centre);
            if (!covers(w0, c1.at, c2.at) || !covers(w1, c2.at, c0.at) || !covers(w2, c0.at, c1.at)) continue;
            const float l0 = float(w0 / area), l1 = float(w1 / area), l2 = float(w2 / area);
            const auto mix = [&](float a, float b, float c) { return a * l0 + b * l1 + c * l2; };
            Colour colour{
                mix(c0.colour.r, c1.colour.r, c2.colour.r), mix(c0.colour.g, c1.colour.g, c2.colour.g),
                mix(c0.colour.b, c1.colour.b, c2.colour.b), mix(c0.colour.a, c1.colour.a, c2.colour.a)};
            if (texture) colour = colour * sample(*texture, mix(c0.u, c1.u, c2.u), mix(c0.v, c1.v, c2.v));
            blend(image.at(x, y), colour);
        }
    }
}

void drawCommand(RgbaImage& image, const ImDrawData& frame, const ImDrawList& list, const ImDrawCmd& command,
                 const RgbaTexture& texture) {
    const Area clip = scissor(command.ClipRect, frame, image);
    if (clip.empty()) return;
    const RgbaTexture* sampled =
        command.GetTexID() == texture.id && texture.pixels && texture.width > 0 && texture.height > 0
            ? &texture
            : nullptr;
    const auto corner = [&](const ImDrawVert& vertex) {
        return Corner{{(double(vertex.pos.x) - frame.DisplayPos.x) * frame.FramebufferScale.x,
                       (double(vertex.pos.y) - frame.DisplayPos.y) * frame.FramebufferScale.y},
                      unpack(vertex.col),
                      vertex.uv.x,
                      vertex.uv.y};
    };
    const std::size_t indices = std::size_t(list.IdxBuffer.Size), vertices = std::size_t(list.VtxBuffer.Size);
    const std::size_t end = std::min(indices, std::size_t(command.IdxOffset) + command.ElemCount);
    for (std::size_t i = command.IdxOffset; i + 3 <= end; i += 3) {
        std::size_t at[3];
        for (int k = 0; k < 3; ++k) at[k] = std::size_t(command.VtxOffset) + list.IdxBuffer[int(i) + k];
        if (at[0] >= vertices || at[1] >= vertices || at[2] >= vertices) continue;
        fillTriangle(image, clip, corner(list.VtxBuffer[int(at[0])]), corner(list.VtxBuffer[int(at[1])]),
                     corner(list.VtxBuffer[int(at[2])]), sampled);
    }
}

}  // namespace

RgbaImage rasterize(const ImDrawData& frame, const RgbaTexture& texture, Rgba background) {
    const auto side = [](float points, float scale) {
        return int(bounded(points * scale, 0, float(kLargestSide)));
    };
    RgbaImage image(side(frame.DisplaySize.x, frame.FramebufferScale.x),
                    side(frame.DisplaySize.y, frame.FramebufferScale.y), background);
    if (!frame.Valid || !frame.CmdLists) return image;
    for (int n = 0; n < frame.CmdListsCount; ++n) {
        const ImDrawList* list = frame.CmdLists[n];
        if (!list) continue;
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback) {
                if (command.UserCallback != ImDrawCallback_ResetRenderState)
                    command.UserCallback(list, &command);
                continue;
            }
            drawCommand(image, frame, *list, command, texture);
        }
    }
    return image;
}

}  // namespace sim
