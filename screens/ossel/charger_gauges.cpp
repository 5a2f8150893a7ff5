/*
 * Draws the two charger gauges and moves their needles without repainting the faces. An old needle
 * is painted over in white from the same shape that drew it, then the hub and base row it may have
 * cut are restored. This works only while the caller's stored position is the one on the panel.
 */
#include "screens/ossel/charger_gauges.h"

#include "gfx/aa_lines_565.h"
#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "screens/ossel/furniture.h"

namespace ossel {

namespace {

constexpr std::uint16_t kNeedle = 0x07FF;  // the complement the on-white line takes: red
constexpr std::uint16_t kColumnsLeft = 0xF904;
constexpr std::uint16_t kColumnsRight = 0xF800;

void DrawBaseRow(ChargerGauge gauge) {
    const std::uint16_t y = ChargerGaugeBaseRowY(gauge);
    for (std::uint16_t d = 0; d <= kChargerGaugeBaseHalfWidth; ++d) {
        const std::uint32_t level = ChargerGaugeBaseLevel(d);
        // Packs a grey level into 5, 6 and 5 bits: 128 gives 16, 32, 16, which is 0x8410. Levels
        // must stay within 0..255, or a field would spill into the next.
        const auto colour = static_cast<std::uint16_t>((level / 8) << 11 | (level / 4) << 5 | level / 8);
        // Both halves are plotted outwards from the centre, which at d = 0 is simply plotted
        // twice.
        LcdPlot565(static_cast<std::uint16_t>(kChargerGaugeBaseCentreX - d), y, colour);
        LcdPlot565(static_cast<std::uint16_t>(kChargerGaugeBaseCentreX + d), y, colour);
    }
}

void DrawHub(ChargerGauge gauge) {
    const ChargerGaugePoint hub = ChargerGaugeCentreOf(gauge);
    GfxAlphaIcon565(hub.x, hub.y, g_OsselGaugeHub, kBlack, kWhite, 0);
}

void DrawShape(ChargerGauge gauge, std::uint16_t position, bool erase) {
    const ChargerNeedleShape shape = ChargerNeedleShapeOf(gauge, position);
    // A kind that is neither line nor columns draws nothing.
    if (shape.kind == ChargerNeedleKind::kLine) {
        GfxAaWideLineOnWhite565(shape.tipX, shape.tipY, shape.footX, shape.footY, erase ? kWhite : kNeedle);
    } else if (shape.kind == ChargerNeedleKind::kColumns) {
        // Both end rows count: a tip at 100 and a foot at 149 give 50 rows. The tip must not lie
        // below the foot, as the unsigned result would wrap.
        const auto rows = static_cast<std::uint16_t>(shape.footY - shape.tipY + 1);
        LcdVLine565(shape.tipX, shape.tipY, rows, erase ? kWhite : kColumnsLeft);
        LcdVLine565(static_cast<std::uint16_t>(shape.tipX + 1), shape.tipY, rows, erase ? kWhite : kColumnsRight);
    }
}

}  // namespace

void DrawChargerGaugeFace(ChargerGauge gauge) {
    const ChargerGaugePlace place = ChargerGaugePlaceOf(gauge);
    // Cut: the face's ground is the panel's white exactly, as an erased needle leaves it.
    GfxAlphaIconCut565(323, place.top,
                       gauge == ChargerGauge::kCurrent ? g_OsselCurrentGaugeFace : g_OsselVoltageGaugeFace, kBlack, kWhite,
                       0);
    // Base row and hub go on after the face, which would otherwise cover them.
    DrawBaseRow(gauge);
    DrawHub(gauge);
}

void DrawChargerNeedle(ChargerGauge gauge, std::uint16_t position) { DrawShape(gauge, position, false); }

void EraseChargerNeedle(ChargerGauge gauge, std::uint16_t position) {
    DrawShape(gauge, position, true);
    // The hub is restored only for positions that reach it, the base row after every erase.
    if (ChargerNeedleCrossesCentre(position)) DrawHub(gauge);
    DrawBaseRow(gauge);
}

void MoveChargerNeedle(ChargerGauge gauge, std::uint16_t& stored, std::uint16_t position) {
    // An unchanged needle is left alone. The face comes without a needle, so the first one needs
    // DrawChargerNeedle at the stored position.
    if (position == stored) return;
    EraseChargerNeedle(gauge, stored);
    stored = position;
    DrawChargerNeedle(gauge, position);
}

}  // namespace ossel
