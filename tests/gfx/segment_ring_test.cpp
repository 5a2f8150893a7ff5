/*
 * Checks how a ring of 48 segments is drawn from 13 stored sprites by flipping them. The mapping
 * is compared with a written-out table first; then small synthetic sprites are drawn on a 24 x 24
 * canvas to check place, orientation and blending. The ring offsets in the records are chosen so
 * that the pictures land inside that small canvas.
 */
#include "gfx/segment_ring.h"
#include "gfx/segment_ring_565.h"
#include "gfx/segment_ring_rgb.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/panel_fixture.h"

namespace {

using F = SegmentFlip;

// Segment s uses stored sprite kMap[s].sprite in orientation kMap[s].flip.
const SegmentChoice kMap[48] = {
    {12, F::kMirrored},  {11, F::kMirrored},  {10, F::kMirrored},  {9, F::kMirrored},    {8, F::kMirrored},
    {7, F::kMirrored},   {6, F::kMirrored},   {5, F::kMirrored},   {4, F::kMirrored},    {3, F::kMirrored},
    {2, F::kMirrored},   {1, F::kMirrored},   {0, F::kAsStored},   {1, F::kAsStored},    {2, F::kAsStored},
    {3, F::kAsStored},   {4, F::kAsStored},   {5, F::kAsStored},   {6, F::kAsStored},    {7, F::kAsStored},
    {8, F::kAsStored},   {9, F::kAsStored},   {10, F::kAsStored},  {11, F::kAsStored},   {12, F::kAsStored},
    {11, F::kUpsideDown}, {10, F::kUpsideDown}, {9, F::kUpsideDown}, {8, F::kUpsideDown}, {7, F::kUpsideDown},
    {6, F::kUpsideDown},  {5, F::kUpsideDown},  {4, F::kUpsideDown}, {3, F::kUpsideDown}, {2, F::kUpsideDown},
    {1, F::kUpsideDown},  {0, F::kUpsideDown},  {1, F::kRotated180}, {2, F::kRotated180}, {3, F::kRotated180},
    {4, F::kRotated180},  {5, F::kRotated180},  {6, F::kRotated180}, {7, F::kRotated180}, {8, F::kRotated180},
    {9, F::kRotated180},  {10, F::kRotated180}, {11, F::kRotated180},
};

TEST(SegmentRingMap, EachSegmentUsesItsStoredSpriteAndOrientation) {
    // The table runs from sprite 12 down to 0 at segment 12, up to 12 at segment 24, down to 0 at
    // 36 and up again to 11.
    for (int s = 0; s < 48; ++s) {
        const std::optional<SegmentChoice> choice = ChooseSegmentSprite(s);
        ASSERT_TRUE(choice.has_value()) << s;
        EXPECT_EQ(choice->sprite, kMap[s].sprite) << "segment " << s;
        EXPECT_EQ(choice->flip, kMap[s].flip) << "segment " << s;
    }
    for (const int s : {-1, 48, 200}) EXPECT_FALSE(ChooseSegmentSprite(s).has_value()) << s;
}

// Sprite 1 is 3 x 2 with distinct alphas; sprite 0 is 3 x 3, so sprite 1 starts after a
// padded 16-byte record. The other records are 1 x 1 fillers.
constexpr std::uint8_t kDx = 76;
// The offsets differ from each other, so swapping x and y would move the sprite.
constexpr std::uint8_t kDy = 78;
const std::uint8_t kSprite1[2][3] = {{16, 32, 48}, {64, 80, 96}};

// A record is four header bytes (x offset, y offset, width, height) and one alpha per pixel,
// padded to a multiple of four. Sprite 1 takes 4 + 6 = 10 bytes, padded to 12, so a reader that
// forgets the padding lands in the wrong record.
std::vector<std::uint8_t> SyntheticSprites() {
    std::vector<std::uint8_t> t = {75, 75, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    t.insert(t.end(), {kDx, kDy, 3, 2, 16, 32, 48, 64, 80, 96, 0, 0});
    // The fillers bring the table to 13 records, one for each sprite number in kMap.
    for (int i = 2; i < 13; ++i) t.insert(t.end(), {75, 75, 1, 1, 200, 0, 0, 0});
    return t;
}

class SegmentRingTest : public testing_support::PanelFixture {
protected:
    SegmentRingTest() : PanelFixture(24, 24) {}

    // Counts pixels that are no longer white, so it relies on a white canvas before the drawing.
    int ChangedPixels() const {
        int n = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) n += canvas.getPixel(x, y) != 0x00FFFFFFu;
        return n;
    }

    std::vector<std::uint8_t> sprites = SyntheticSprites();
};

constexpr COLORREF Grey(unsigned alpha) {
    // The product is taken before the shift: alpha 96 gives 255 * 96 >> 8 = 95.
    const unsigned v = 255 * alpha >> 8;
    return v | v << 8 | v << 16;
}

struct PlacedCase {
    int segment;
    int x;  // window top-left for a ring centred at (12, 12)
    int y;
    bool flipRows;
    bool flipColumns;
};

TEST_F(SegmentRingTest, StreamsEveryRowOfTheSpriteInItsOrientationAndPlace) {
    // All four segments use sprite 1, once in each orientation. With the centre at 12 the windows
    // start at (13, 15), (8, 15), (13, 9) and (7, 9). Flipped sides subtract the offset and the
    // sprite's size.
    const PlacedCase cases[] = {
        {13, 12 + kDx - 75, 12 + kDy - 75, false, false},
        {11, 12 - kDx - 3 + 75, 12 + kDy - 75, false, true},
        {35, 12 + kDx - 75, 12 - kDy - 2 + 77, true, false},
        {37, 12 - kDx - 3 + 74, 12 - kDy - 2 + 77, true, true},
    };
    for (const PlacedCase& c : cases) {
        // Each case needs a fresh white canvas, or the count below would include the pixels of the
        // case before.
        canvas.clear(0x00FFFFFF);
        DrawSegmentRingRgb(sprites.data(), 12, 12, 0xFFFFFF, 0x000000, c.segment);
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 3; ++col) {
                const unsigned a = kSprite1[c.flipRows ? 1 - row : row][c.flipColumns ? 2 - col : col];
                EXPECT_EQ(canvas.getPixel(c.x + col, c.y + row), Grey(a))
                    << "segment " << c.segment << " row " << row << " col " << col;
            }
        }
        // Six is the whole 3 x 2 window, so nothing was painted outside it.
        EXPECT_EQ(ChangedPixels(), 6) << "segment " << c.segment;
    }
}

TEST_F(SegmentRingTest, SegmentsPastTheRingDrawNothing) {
    // 48 is the first number past the ring, whose segments are 0 to 47.
    DrawSegmentRing565(sprites.data(), 12, 12, 0xFFFF, 48);
    DrawSegmentRingRgb(sprites.data(), 12, 12, 0xFFFFFF, 0, 48);
    EXPECT_EQ(ChangedPixels(), 0);
}

TEST_F(SegmentRingTest, Rgb565FormScalesEachChannelOverBlack) {
    DrawSegmentRing565(sprites.data(), 12, 12, 0xFFFF, 12);  // sprite 0, alpha 1 everywhere
    // 31 * 1 >> 8 and 63 * 1 >> 8 are both 0, so the white canvas turns black here.
    EXPECT_EQ(LcdRead565(12, 12), 0x0000);
    const std::vector<std::uint8_t> bright = {75, 75, 2, 1, 128, 255, 0, 0};
    // Segment 12 uses sprite 0, the first record, so a table of one record is enough.
    DrawSegmentRing565(bright.data(), 12, 12, 0xFFFF, 12);
    EXPECT_EQ(LcdRead565(12, 12), 0x7BEF);  // 31 * 128 >> 8 = 15, 63 * 128 >> 8 = 31
    EXPECT_EQ(LcdRead565(13, 12), 0xF7DE);  // full alpha still loses one step: 30, 62, 30
}

TEST_F(SegmentRingTest, RgbFormBlendsColourAndBack) {
    const std::vector<std::uint8_t> one = {75, 75, 1, 1, 64, 0, 0, 0};
    // Alpha 64 weighs the red colour and 256 - 64 = 192 the green back, so each channel of the
    // result shows one of the two weights.
    DrawSegmentRingRgb(one.data(), 12, 12, 0x0000FF, 0x00FF00, 12);
    EXPECT_EQ(canvas.getPixel(12, 12), 0x00BF3Fu);  // red 255 * 64 >> 8, green 255 * 192 >> 8
}

}  // namespace
