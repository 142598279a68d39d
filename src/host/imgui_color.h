// Colours are written 0xRRGGBBAA; the GUI API takes them as int. One above INT_MAX must reach it as
// the same 32-bit pattern, which a plain conversion does not promise before C++20.
#pragma once

#include <cstdint>

namespace ImGui {

constexpr int Rgba(std::uint32_t rgba) {
    return rgba > 0x7fffffffu ? static_cast<int>(static_cast<std::int64_t>(rgba) - 0x100000000LL)
                              : static_cast<int>(rgba);
}

}  // namespace ImGui
