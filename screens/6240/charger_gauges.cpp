/*
 * Paints the charger screen's two dials and moves their needles without repainting a whole face. A
 * position becomes coordinates through the shared shape functions, and one routine paints that
 * shape in red to show a needle or in white to remove it, after which the parts a needle can cover
 * are drawn again. The caller keeps the position on show, where kChargerGaugeNone means no needle
 * is drawn, and the face must be on the panel before its first needle.
 */
#include "screens/6240/charger_gauges.h"

#include "gfx/aa_lines_rgb.h"
#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/colour.h"
#include "lcd/panel.h"

namespace {

// COLORREF holds red in the low byte, so this is red, not blue.
constexpr COLORREF kNeedle = 0x0000FF;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr std::uint16_t kFaceX = 323;

const std::uint8_t* FaceOf(ChargerGauge gauge) {
    return gauge == ChargerGauge::kVoltage ? g_SupplyChargerVoltageFace : g_SupplyChargerCurrentFace;
}

void DrawNeedle(ChargerGauge gauge, std::uint16_t position, COLORREF colour) {
    const ChargerNeedleShape needle = ChargerNeedleShapeOf(gauge, position);
    // Both end rows count: a tip at y 100 and a foot at y 150 give 51 pixels.
    const auto length = static_cast<std::uint16_t>(needle.footY - needle.tipY + 1);
    switch (needle.kind) {
        case ChargerNeedleKind::kNone: break;
        case ChargerNeedleKind::kColumns:
            LcdVLineRgb(needle.tipX, needle.tipY, length, colour);
            LcdVLineRgb(static_cast<std::uint16_t>(needle.tipX + 1), needle.tipY, length, colour);
            break;
        case ChargerNeedleKind::kLine:
            GfxAaWideLineRgb(needle.tipX, needle.tipY, needle.footX, needle.footY, colour);
            break;
    }
}

void DrawCentre(ChargerGauge gauge) {
    const ChargerGaugePoint centre = ChargerGaugeCentreOf(gauge);
    GfxAlphaIconRgb(centre.x, centre.y, g_SupplyChargerGaugeCentre, kBlack, kWhite, 0);
}

void DrawBaseRow(ChargerGauge gauge) {
    const std::uint16_t y = ChargerGaugeBaseRowY(gauge);
    // The row is symmetric, so one level serves a pixel on each side; at k = 0 both plots hit the
    // centre pixel.
    for (std::uint16_t k = 0; k <= kChargerGaugeBaseHalfWidth; ++k) {
        const std::uint32_t level = ChargerGaugeBaseLevel(k);
        const COLORREF grey = level | level << 8 | level << 16;
        LcdPlotRgb(static_cast<std::uint16_t>(kChargerGaugeBaseCentreX + k), y, grey);
        LcdPlotRgb(static_cast<std::uint16_t>(kChargerGaugeBaseCentreX - k), y, grey);
    }
}

}  // namespace

void DrawChargerGauge(ChargerGauge gauge) {
    GfxAlphaIconRgb(kFaceX, ChargerGaugePlaceOf(gauge).top, FaceOf(gauge), kBlack, kWhite, 0);
    DrawBaseRow(gauge);
    DrawCentre(gauge);
}

void DrawChargerNeedle(ChargerGauge gauge, std::uint16_t position) { DrawNeedle(gauge, position, kNeedle); }

void EraseChargerNeedle(ChargerGauge gauge, std::uint16_t position) {
    DrawNeedle(gauge, position, kWhite);
    // The order matches DrawChargerGauge, base row and then centre image, so the centre ends on
    // top again.
    DrawBaseRow(gauge);
    if (ChargerNeedleCrossesCentre(position)) DrawCentre(gauge);
}

void MoveChargerNeedle(ChargerGauge gauge, std::uint16_t& shown, std::uint16_t position) {
    if (position == shown) return;
    // After a fresh face there is no old needle, so nothing is painted white.
    if (shown != kChargerGaugeNone) EraseChargerNeedle(gauge, shown);
    DrawChargerNeedle(gauge, position);
    shown = position;
}
