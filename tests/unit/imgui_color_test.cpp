// Colours written 0xRRGGBBAA reach the GUI API's int parameter as the same 32 bits.
#include "host/imgui_color.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

std::uint32_t bits(int value) {
    std::uint32_t out = 0;
    std::memcpy(&out, &value, sizeof out);
    return out;
}

TEST(ImGuiColour, KeepsTheThirtyTwoBitPattern) {
    for (std::uint32_t rgba : {0x00000000u, 0x2288ffffu, 0x7fffffffu, 0x80000000u, 0xff0000ffu, 0xffffffffu}) {
        EXPECT_EQ(bits(ImGui::Rgba(rgba)), rgba) << std::hex << rgba;
    }
    static_assert(ImGui::Rgba(0xffffffffu) == -1);
    static_assert(ImGui::Rgba(0x80000000u) == INT_MIN);
    static_assert(ImGui::Rgba(0x22ff44ffu) == 0x22ff44ff);
}

}  // namespace
