#pragma once

#include <cstdint>

// A row of 1-px columns `height` high at centre ± k, k = 0 .. count - 1, each in the grey
// start + step x k per channel at RGB565 precision: the fading separators of the screens.
namespace bqn5214 {

void DrawGreyFade(std::uint16_t centre, std::uint16_t y, std::uint16_t height, int count, int start, int step);

}  // namespace bqn5214
