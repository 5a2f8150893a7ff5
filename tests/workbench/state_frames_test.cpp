/*
 * Checks how a picture strip is cut into equal state frames and how ARGB pixels are multiplied by
 * their alpha.
 */
#include <gtest/gtest.h>

#include <vector>

#include "workbench/widgets/state_frames.h"

namespace {

// A zero width or height stands for the picture's own. The count is of whole frames, up to four:
// 500 / 100 gives 4, 250 / 100 gives 2 and 50 / 100 gives 0.
TEST(StateFrames, FramesAreCutFromTheLeftAsManyAsFit) {
    const struct {
        int pictureWidth, pictureHeight, width, height;
        StateFrames frames;
    } cases[] = {
        {100, 36, 100, 0, {100, 36, 1}},
        {400, 36, 100, 0, {100, 36, 4}},
        {500, 36, 100, 36, {100, 36, 4}},
        {250, 36, 100, 36, {100, 36, 2}},
        {36, 36, 0, 0, {36, 36, 1}},
        {50, 36, 100, 36, {100, 36, 0}},
        {40, 115, 40, 115, {40, 115, 1}},
    };
    for (const auto& c : cases) {
        const StateFrames f = CutStateFrames(c.pictureWidth, c.pictureHeight, c.width, c.height);
        EXPECT_EQ(f.width, c.frames.width) << c.pictureWidth << " " << c.width;
        EXPECT_EQ(f.height, c.frames.height) << c.pictureWidth << " " << c.width;
        EXPECT_EQ(f.count, c.frames.count) << c.pictureWidth << " " << c.width;
    }
}

TEST(StateFrames, PremultiplyingScalesEachColourByItsAlpha) {
    std::vector<std::uint32_t> pixels{0x80FF0000, 0x00FFFFFF, 0xFF123456, 0x40FF80FF};
    // Colour 0x80 at alpha 0x40 becomes 128 * 64 / 255, about 32, so 0x20; alpha 0 clears the
    // colour.
    PremultiplyArgb(pixels);
    EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0x80800000, 0x00000000, 0xFF123456, 0x40402040}));
}

}  // namespace
