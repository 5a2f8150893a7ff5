#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "screens/bqn5214/smooth_line.h"

// The dark pixels of the Needle screen's dial under each needle line of positions 0..200, in
// position order, with the first record of each position (starts[201] ends the table). The
// right-hand lines end at a hub one pixel over from the mirror of the left ones, so mirrored
// records would leave some of their pixels white: each position has its own.
namespace bqn5214 {

constexpr std::uint16_t kDialX = 0;
constexpr std::uint16_t kDialY = 20;
constexpr std::uint16_t kNeedleClipRow = 139;

struct DialRecords {
    std::vector<DialPixel> pixels;
    std::array<std::uint16_t, 202> starts{};
};

// The dial, in ink on white: the half-dial and its mirror image.
void DrawDial();

// Captured with CaptureLinePixels over the dial on a scratch canvas at first use.
const DialRecords& NeedleDialRecords();

}  // namespace bqn5214
