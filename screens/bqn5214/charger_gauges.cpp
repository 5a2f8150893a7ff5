/*
 * Draws a gauge in layers on white and moves its needle without repainting the face. The shared
 * gauge shape functions supply the geometry; this code adds colours and drawing. DrawGauge draws
 * no needle, so after it the caller's `shown` must be kChargerGaugeNone; from then on
 * MoveGaugeNeedle keeps it equal to the needle on the panel. Each gauge needs a `shown` of its
 * own.
 */
#include "screens/bqn5214/charger_gauges.h"

#include "gfx/aa_lines_565.h"
#include "gfx/generated_assets.h"
#include "lcd/colour.h"
#include "lcd/panel.h"
#include "screens/bqn5214/ink_on_white.h"
#include "screens/bqn5214/palette.h"

namespace bqn5214::charger {

namespace {

constexpr std::uint16_t kFaceX = 323;
constexpr std::uint16_t kNeedleComplement = 0x07FF;  // the line over white is drawn in its complement: red
constexpr std::uint16_t kMiddleLeft = 0xF904;
constexpr std::uint16_t kMiddleRight = 0xF800;

const std::uint8_t* FaceOf(ChargerGauge gauge) {
    return gauge == ChargerGauge::kVoltage ? g_SupplyChargerVoltageFace : g_SupplyChargerCurrentFace;
}

void DrawNeedle(ChargerGauge gauge, std::uint16_t position, bool erase) {
    const ChargerNeedleShape needle = ChargerNeedleShapeOf(gauge, position);
    // Both ends count: a tip at y 100 and a foot at y 120 make 21 pixels.
    const auto length = static_cast<std::uint16_t>(needle.footY - needle.tipY + 1);
    switch (needle.kind) {
        case ChargerNeedleKind::kNone: break;
        case ChargerNeedleKind::kColumns:
            // Two neighbouring columns in slightly different reds make a needle 2 px wide; an
            // erase whitens the same two.
            LcdVLine565(needle.tipX, needle.tipY, length, erase ? kWhite : kMiddleLeft);
            LcdVLine565(static_cast<std::uint16_t>(needle.tipX + 1), needle.tipY, length, erase ? kWhite : kMiddleRight);
            break;
        case ChargerNeedleKind::kLine:
            GfxAaWideLineOnWhite565(needle.tipX, needle.tipY, needle.footX, needle.footY,
                                    erase ? kWhite : kNeedleComplement);
            break;
    }
}

void DrawCentre(ChargerGauge gauge) {
    const ChargerGaugePoint centre = ChargerGaugeCentreOf(gauge);
    DrawInkOnWhite(centre.x, centre.y, g_SupplyChargerGaugeCentre, InkSide::kAsStored);
}

void DrawBaseRow(ChargerGauge gauge) {
    const std::uint16_t y = ChargerGaugeBaseRowY(gauge);
    // k = 0 is the centre pixel and each later k adds one on either side, so the row is 2 x
    // kChargerGaugeBaseHalfWidth + 1 pixels wide.
    for (std::uint16_t k = 0; k <= kChargerGaugeBaseHalfWidth; ++k) {
        const std::uint32_t level = ChargerGaugeBaseLevel(k);
        const std::uint16_t grey = ColorrefToRgb565(level | level << 8 | level << 16);
        LcdPlot565(static_cast<std::uint16_t>(kChargerGaugeBaseCentreX + k), y, grey);
        LcdPlot565(static_cast<std::uint16_t>(kChargerGaugeBaseCentreX - k), y, grey);
    }
}

}  // namespace

void DrawGauge(ChargerGauge gauge) {
    DrawInkOnWhite(kFaceX, ChargerGaugePlaceOf(gauge).top, FaceOf(gauge), InkSide::kAsStored);
    DrawBaseRow(gauge);
    DrawCentre(gauge);
}

// The feet overlap the base row, so each erase draws it again.
void MoveGaugeNeedle(ChargerGauge gauge, std::uint16_t& shown, std::uint16_t position) {
    if (position == shown) return;
    // Before the first needle there is nothing to erase, and `shown` holds no real position to
    // compute a shape from.
    if (shown != kChargerGaugeNone) {
        DrawNeedle(gauge, shown, true);
        DrawBaseRow(gauge);
        // The centre image is repaired only when the erased needle ran across it.
        if (ChargerNeedleCrossesCentre(shown)) DrawCentre(gauge);
    }
    DrawNeedle(gauge, position, false);
    // The next erase computes its shape from this value, so it must be the position just drawn.
    shown = position;
}

}  // namespace bqn5214::charger
