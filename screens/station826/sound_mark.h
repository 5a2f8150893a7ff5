#pragma once

#include <cstdint>

namespace station826 {

// The 16 x 16 speaker in `ink` on `ground`, crossed over its whole width while the beep is
// off.
void DrawSoundMark(std::uint16_t x, std::uint16_t y, std::uint16_t ink, std::uint16_t ground, std::uint16_t cross);

}  // namespace station826
