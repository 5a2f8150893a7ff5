/*
 * Builds a vertical gauge from one-row image slices, then lays the percentage and the type sign
 * over them. The frame ends are painted only when level or type is -1, so that call has to come
 * before the first real level. Later calls compare with the remembered level and type and return
 * early when both match. Drawing leaves g_ForeColor and g_AsciiFont changed for the text that
 * follows.
 */
#include "gfx/level_gauge_565.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gfx/generated_assets.h"
#include "gfx/image_565.h"
#include "gfx/mono_bitmap_565.h"
#include "gfx/text_565.h"
#include "gfx/text_state.h"

LevelGaugeLast g_LevelGaugeLast;

// Forces the next real level to draw: a level or type of -1 returns before the comparison, so this
// state never matches.
void ResetLevelGauge() { g_LevelGaugeLast = LevelGaugeLast{}; }

namespace {

constexpr int kFirstRow = 43;   // top slice of an empty gauge
constexpr int kBottomRow = 142;  // lowest slice
constexpr std::uint16_t kLowLabelColour = 0x0208;

// Both end rows are included; nothing is drawn when toRow is above fromRow.
void slices(int x, const std::uint8_t* slice, int fromRow, int toRow) {
    for (int row = fromRow; row <= toRow; ++row) {
        GfxImage565(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(row), slice);
    }
}

}  // namespace

void DrawLevelGauge(const LevelGaugeImages& images, int side, int level, int type) {
    const int x = side != 0 ? 260 : 6;
    if (level == -1 || type == -1) {
        GfxImageKeyed565(static_cast<std::uint16_t>(x), 32, images.frameTop, 0xFFFF);
        GfxImageKeyed565(static_cast<std::uint16_t>(x), 143, images.frameBottom, 0xFFFF);
        slices(x, images.empty, kFirstRow, 141);
        g_LevelGaugeLast = LevelGaugeLast{-1, -1};
        return;
    }
    if (level == g_LevelGaugeLast.level && type == g_LevelGaugeLast.type) return;

    // Below zero would draw empty slices over the frame's bottom.
    level = std::clamp(level, 0, 100);
    char label[8];
    std::snprintf(label, sizeof label, "%d%%", level);

    bool showLabel = true;
    // At level 40 the empty slices cover rows 43 to 101, the top slice is row 102 and the fill
    // covers 103 to 142. From 99 up, the fill starts at row 44 with no top slice.
    if (level < 99) slices(x, images.empty, kFirstRow, 141 - level);
    if (level == 0) {
        showLabel = false;
    } else if (level <= 20) {
        slices(x, images.low, 143 - level, kBottomRow);
        slices(x, images.lowTop, 142 - level, 142 - level);
        g_ForeColor = kLowLabelColour;
    } else if (level <= 98) {
        slices(x, images.normal, 143 - level, kBottomRow);
        slices(x, images.normalTop, 142 - level, 142 - level);
        g_ForeColor = 0;
    } else {
        slices(x, images.normal, 44, kBottomRow);
        g_ForeColor = 0;
    }
    if (showLabel) {
        g_AsciiFont = 4;
        const int length = static_cast<int>(std::strlen(label));
        // Backing up 6 pixels per character from the middle of the 60-pixel gauge centres text
        // that advances 12 pixels: "40%" starts at x + 12.
        GfxTextTransparent565(static_cast<std::uint16_t>(x + 30 - 6 * length), type != 0 ? 56 : 72, label);
    }

    const std::uint16_t signX = side != 0 ? 274 : 20;
    if (type == 1) {
        g_ForeColor = 0xF800;
        GfxMono565(signX, 82, images.signType1, 1, 0);
    } else if (type == 2) {
        g_ForeColor = 0x001F;
        GfxMono565(signX, 82, images.signType2, 1, 0);
    }
    // A full gauge is remembered as 99, so a level of 100 draws again on every call.
    g_LevelGaugeLast = LevelGaugeLast{std::min(level, 99), type};
}

void GfxLevelGauge565(int side, int level, int type) {
    static const LevelGaugeImages images{g_LevelGaugeTop,     g_LevelGaugeBottom,    g_LevelSliceEmpty,
                                         g_LevelSliceLow,     g_LevelSliceLowTop,    g_LevelSliceNormal,
                                         g_LevelSliceNormalTop, g_LevelSignType1,   g_LevelSignType2};
    DrawLevelGauge(images, side, level, type);
}
