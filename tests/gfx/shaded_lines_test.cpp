/*
 * Checks dotted lines, gradient lines and mirrored gradients on a 24 x 16 white panel. Along reads
 * a strip of pixels back as RGB565, usually with a pixel beyond the line, and Drawn counts what
 * changed on the whole panel. The expected gradients are written as lists of intensities that
 * Shades turns into scaled white. The colours are global state, so the fixture saves them before
 * each test and restores them afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lcd/panel.h"
#include "gfx/shaded_lines_565.h"
#include "gfx/text_state.h"
#include "tests/gfx/small_panel.h"

namespace {

using lines_test::SmallPanel;

constexpr std::uint16_t kUntouched = 0xFFFF;  // a white pixel read as RGB565

// White scaled by an intensity: each channel times I, shifted right by 8.
std::uint16_t WhiteAt(unsigned intensity) {
    // An intensity of 128 gives 31 * 128 >> 8 = 15 and 63 * 128 >> 8 = 31.
    const unsigned rb = 31 * intensity >> 8;
    const unsigned g = 63 * intensity >> 8;
    return static_cast<std::uint16_t>(rb << 11 | g << 5 | rb);
}

// An intensity of 0 stands for a pixel that was not drawn and so is still white, not for black.
std::vector<std::uint16_t> Shades(std::initializer_list<unsigned> intensities) {
    std::vector<std::uint16_t> colours;
    for (unsigned i : intensities) colours.push_back(i == 0 ? kUntouched : WhiteAt(i));
    return colours;
}

class ShadedLine : public SmallPanel {
protected:
    void SetUp() override {
        SmallPanel::SetUp();
        savedFore_ = g_ForeColor;
        savedBack_ = g_BackColor;
    }
    // The colours go back before the base class tears down, so later tests do not see values set
    // here.
    void TearDown() override {
        g_ForeColor = savedFore_;
        g_BackColor = savedBack_;
        SmallPanel::TearDown();
    }

    // n pixels from (x, y) rightwards, or downwards.
    std::vector<std::uint16_t> Along(int x, int y, int n, bool vertical) const {
        std::vector<std::uint16_t> colours;
        for (int i = 0; i < n; ++i) {
            colours.push_back(vertical ? LcdRead565(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y + i))
                                       : LcdRead565(static_cast<std::uint16_t>(x + i), static_cast<std::uint16_t>(y)));
        }
        return colours;
    }

private:
    std::uint32_t savedFore_ = 0;
    std::uint32_t savedBack_ = 0;
};

// 31 * 255 >> 8 is 30 and 63 * 255 >> 8 is 62. The brightest shade therefore differs from the
// untouched white, and a drawn pixel can be told from a missing one.
TEST(ShadeRule, FullIntensityDropsTheLowBitOfEachChannel) { EXPECT_EQ(WhiteAt(255), 0xF7DE); }

constexpr std::uint16_t kFore = 0x001F;
constexpr std::uint16_t kBack = 0xF800;

struct DottedCase {
    bool vertical;
    std::uint16_t len;
    std::vector<std::uint16_t> along;  // from the start, one pixel past the line
};

class DottedLine : public ShadedLine, public ::testing::WithParamInterface<DottedCase> {};

TEST_P(DottedLine, DrawsWholePairsOfForeAndBack) {
    const DottedCase& k = GetParam();
    // The upper halves hold stray bits, which would show up in the pixels if they were not
    // dropped.
    g_ForeColor = 0xABCD0000u | kFore;  // only the low 16 bits are a colour
    g_BackColor = 0x12340000u | kBack;
    if (k.vertical) {
        GfxDottedVLine565(3, 2, k.len);
    } else {
        GfxDottedHLine565(3, 2, k.len);
    }
    EXPECT_EQ(Along(3, 2, static_cast<int>(k.along.size()), k.vertical), k.along);
    // Neither colour is white, so every dot counts. An odd length loses its last pixel: 7 / 2 * 2
    // = 6.
    EXPECT_EQ(Drawn().size(), k.len / 2u * 2u);
}

// Three pairs, then the seventh pixel and the one past the line, both still white.
const std::vector<std::uint16_t> kSeven = {kFore, kBack, kFore, kBack, kFore, kBack, kUntouched, kUntouched};

// Lengths 0 and 1 hold no pair, so even the first pixel must stay white.
INSTANTIATE_TEST_SUITE_P(Lengths, DottedLine,
                         ::testing::Values(DottedCase{false, 7, kSeven}, DottedCase{true, 7, kSeven},
                                           DottedCase{false, 2, {kFore, kBack, kUntouched}},
                                           DottedCase{false, 1, {kUntouched}}, DottedCase{true, 0, {kUntouched}}));

struct GradientCase {
    std::uint16_t dir;
    bool vertical;
    std::vector<std::uint16_t> along;  // from 5 pixels in: the margin's last pixel, the line, one past
};

class GradientLine : public ShadedLine, public ::testing::WithParamInterface<GradientCase> {};

// A margin of 6 at each end leaves 20 - 12 = 8 pixels, at 6 to 13. The strip read covers 5 to 14,
// which adds an untouched pixel on either side.
TEST_P(GradientLine, ShadesTwoHalvesInsideTheMargins) {
    const GradientCase& k = GetParam();
    g_ForeColor = 0xFFFF;
    if (k.vertical) {
        GfxGradientVLine565(2, 0, 20, k.dir);
        EXPECT_EQ(Along(2, 5, 10, true), k.along);
    } else {
        GfxGradientHLine565(0, 2, 20, k.dir);
        EXPECT_EQ(Along(5, 2, 10, false), k.along);
    }
    EXPECT_EQ(Drawn().size(), 8u);
}

// Each half has four pixels in steps of 56. The first falls from 255 to 87, the second starts
// again at 32 and rises to 200.
const std::vector<std::uint16_t> kDarkMiddle = Shades({0, 255, 199, 143, 87, 32, 88, 144, 200, 0});
// The same two ramps in swapped order, so the brightest pixel opens the second half.
const std::vector<std::uint16_t> kBrightMiddle = Shades({0, 32, 88, 144, 200, 255, 199, 143, 87, 0});

// Direction 7 gives the same picture as 1.
INSTANTIATE_TEST_SUITE_P(Directions, GradientLine,
                         ::testing::Values(GradientCase{1, false, kDarkMiddle}, GradientCase{7, true, kDarkMiddle},
                                           GradientCase{0, false, kBrightMiddle},
                                           GradientCase{0, true, kBrightMiddle}));

TEST_F(ShadedLine, GradientNeedsTwoPixelsInsideItsMargins) {
    g_ForeColor = 0xFFFF;
    // Lengths under the 12 margin pixels must not wrap round to a long line.
    for (std::uint16_t len : {0, 11, 12, 13}) {
        // 11 - 12 would wrap to 65,535 in 16 bits. A length of 13 leaves one pixel, too few to
        // give each half its own.
        GfxGradientHLine565(0, 1, len, 1);
        GfxGradientVLine565(1, 0, len, 0);
    }
    EXPECT_TRUE(Drawn().empty());
    GfxGradientHLine565(0, 4, 14, 1);
    // Fourteen leaves two pixels, at 6 and 7, each the first step of its half.
    EXPECT_EQ(Along(5, 4, 4, false), Shades({0, 255, 32, 0}));
}

struct MirrorCase {
    std::uint16_t len;
    std::vector<std::uint16_t> along;  // the line and one pixel past
};

class MirrorGradient : public ShadedLine, public ::testing::WithParamInterface<MirrorCase> {};

// Pixels are drawn in pairs, one from each end with the same shade.
TEST_P(MirrorGradient, DarkensFromBothEndsTowardsTheMiddle) {
    const MirrorCase& k = GetParam();
    GfxMirrorGradientHLine565(4, 3, k.len, 0xFFFF);
    EXPECT_EQ(Along(4, 3, static_cast<int>(k.along.size()), false), k.along);
}

// Eight pixels make four pairs, from 255 at the ends to 160 in the middle. Seven make three pairs
// in steps of 36, and the middle pixel has no partner and stays white. A single pixel has no pair
// at all.
INSTANTIATE_TEST_SUITE_P(Lengths, MirrorGradient,
                         ::testing::Values(MirrorCase{8, Shades({255, 224, 192, 160, 160, 192, 224, 255, 0})},
                                           MirrorCase{7, Shades({255, 219, 183, 0, 183, 219, 255, 0})},
                                           MirrorCase{1, Shades({0, 0})}));

}  // namespace
