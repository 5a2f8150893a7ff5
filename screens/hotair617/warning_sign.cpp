/*
 * Draws a symmetric sign from one stored half used twice, plain and mirrored, both in the same
 * colours so the halves match at the join.
 */
#include "screens/hotair617/warning_sign.h"

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"

namespace {

constexpr std::uint16_t kYellow = 0xFFE0;
constexpr int kMirrorLeftRight = 2;

}  // namespace

void DrawHotAir617WarningSign(std::uint16_t x, std::uint16_t y, std::uint16_t back) {
    GfxAlphaIcon565(x, y, g_HotAir617WarningHalf, kYellow, back, 0);
    GfxAlphaIcon565(static_cast<std::uint16_t>(x + 32), y, g_HotAir617WarningHalf, kYellow, back, kMirrorLeftRight);
}
