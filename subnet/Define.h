#pragma once
// The weights of the bits of an octet, most significant first.

#include <array>
#include <cstdint>

inline constexpr std::array<std::uint8_t, 8> BitWeights{128, 64, 32, 16, 8, 4, 2, 1};
