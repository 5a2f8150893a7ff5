#pragma once

#include <cstddef>
#include <cstdint>

// The left edge of a text of `bytes` bytes in cells `cellWidth` wide centred on `centre`;
// a text wider than the room left of the centre starts at 0 instead of a wrapped coordinate.
constexpr std::uint16_t CentredTextLeft(int centre, std::size_t bytes, int cellWidth) {
    const long long left = centre - static_cast<long long>(bytes) * cellWidth / 2;
    return left < 0 ? 0 : static_cast<std::uint16_t>(left);
}
