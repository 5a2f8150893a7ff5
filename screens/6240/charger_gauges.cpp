#include "screens/6240/charger_gauges.h"

#include <algorithm>
#include <array>

#include "gfx/aa_lines_rgb.h"
#include "gfx/alpha_rgb.h"
#include "lcd/colour.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"

namespace {

constexpr COLORREF kNeedle = 0x0000FF;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;

struct GaugePlace {
    const std::uint8_t* face;
    std::uint16_t top;     // face top, and the offset of the needle tips
    std::uint16_t innerY;  // the row the needles' feet stand on
    std::uint32_t step;    // reading units a position
};

constexpr std::uint16_t kFaceX = 323;
constexpr std::uint16_t kCentreX = 394;
constexpr std::uint16_t kCentreRise = 19;  // centre image top above the feet
constexpr std::uint16_t kBaseCentreX = 401;
constexpr std::uint16_t kBaseHalfWidth = 77;

const GaugePlace kPlaces[] = {
    {.face = g_Supply6240ChargerCurrentFace, .top = 30, .innerY = 99, .step = 50},
    {.face = g_Supply6240ChargerVoltageFace, .top = 150, .innerY = 219, .step = 200},
};

const GaugePlace& PlaceOf(ChargerGauge gauge) { return kPlaces[gauge == ChargerGauge::kVoltage ? 1 : 0]; }

// Positions 0..39: tip x, tip y above the gauge's offset, foot x. Positions 41..80 mirror
// them about x 400.
struct NeedleRow {
    std::int16_t outerX;
    std::int16_t outerY;
    std::int16_t innerX;
};

constexpr std::array<NeedleRow, 40> kNeedleTable = {{
    {339, 50, 358}, {340, 49, 360}, {342, 48, 362}, {343, 47, 363}, {345, 46, 364},
    {346, 45, 366}, {347, 43, 367}, {348, 42, 368}, {349, 41, 369}, {351, 40, 370},
    {352, 39, 372}, {354, 38, 374}, {355, 38, 375}, {357, 37, 376}, {358, 36, 377},
    {360, 35, 378}, {361, 34, 379}, {363, 33, 380}, {364, 33, 381}, {366, 32, 382},
    {368, 32, 383}, {370, 32, 384}, {371, 31, 385}, {373, 30, 385}, {374, 30, 385},
    {376, 30, 386}, {377, 29, 387}, {379, 29, 388}, {380, 28, 390}, {382, 27, 390},
    {384, 27, 391}, {385, 27, 392}, {385, 26, 393}, {388, 26, 393}, {390, 25, 394},
    {392, 25, 395}, {393, 25, 396}, {395, 25, 397}, {397, 25, 398}, {399, 25, 399},
}};

constexpr std::uint16_t kMiddle = 40;
constexpr std::uint16_t kMirrorX = 800;
constexpr std::uint16_t kMiddleTipRise = 44;  // the middle needle's two columns, 45 rows to the feet
constexpr std::uint16_t kTopTipX = 464;
constexpr std::uint16_t kTopTipRise = 18;
constexpr std::uint16_t kTopFootX = 446;
constexpr std::uint16_t kCentreFirst = 30;  // the needles that cross the centre image
constexpr std::uint16_t kCentreLast = 50;

void DrawNeedle(ChargerGauge gauge, std::uint16_t position, COLORREF colour) {
    const GaugePlace& place = PlaceOf(gauge);
    const auto tipTop = static_cast<std::uint16_t>(place.innerY - kMiddleTipRise);
    if (position == kMiddle) {
        LcdVLineRgb(kMirrorX / 2, tipTop, kMiddleTipRise + 1, colour);
        LcdVLineRgb(kMirrorX / 2 + 1, tipTop, kMiddleTipRise + 1, colour);
    } else if (position >= kChargerGaugeTop) {
        GfxAaWideLineRgb(kTopTipX, static_cast<std::uint16_t>(place.innerY - kTopTipRise), kTopFootX, place.innerY,
                         colour);
    } else if (position < kMiddle) {
        const NeedleRow& row = kNeedleTable[position];
        GfxAaWideLineRgb(static_cast<std::uint16_t>(row.outerX), static_cast<std::uint16_t>(row.outerY + place.top),
                         static_cast<std::uint16_t>(row.innerX), place.innerY, colour);
    } else {
        const NeedleRow& row = kNeedleTable[2 * kMiddle - position];
        GfxAaWideLineRgb(static_cast<std::uint16_t>(kMirrorX - row.outerX),
                         static_cast<std::uint16_t>(row.outerY + place.top),
                         static_cast<std::uint16_t>(kMirrorX - row.innerX), place.innerY, colour);
    }
}

void DrawCentre(const GaugePlace& place) {
    GfxAlphaIconRgb(kCentreX, static_cast<std::uint16_t>(place.innerY - kCentreRise), g_Supply6240ChargerGaugeCentre,
                    kBlack, kWhite, 0);
}

// Greys darkening towards the middle, one pixel a column, under the feet.
void DrawBaseRow(const GaugePlace& place) {
    const auto y = static_cast<std::uint16_t>(place.innerY + 1);
    for (std::uint16_t k = 0; k <= kBaseHalfWidth; ++k) {
        const std::uint32_t level = 3u * k;
        const COLORREF grey = level | level << 8 | level << 16;
        LcdPlotRgb(static_cast<std::uint16_t>(kBaseCentreX + k), y, grey);
        LcdPlotRgb(static_cast<std::uint16_t>(kBaseCentreX - k), y, grey);
    }
}

}  // namespace

std::uint16_t ChargerGaugePosition(ChargerGauge gauge, std::uint32_t reading) {
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(reading / PlaceOf(gauge).step, kChargerGaugeTop));
}

void DrawChargerGauge(ChargerGauge gauge) {
    const GaugePlace& place = PlaceOf(gauge);
    GfxAlphaIconRgb(kFaceX, place.top, place.face, kBlack, kWhite, 0);
    DrawBaseRow(place);
    DrawCentre(place);
}

void DrawChargerNeedle(ChargerGauge gauge, std::uint16_t position) { DrawNeedle(gauge, position, kNeedle); }

void EraseChargerNeedle(ChargerGauge gauge, std::uint16_t position) {
    DrawNeedle(gauge, position, kWhite);
    const GaugePlace& place = PlaceOf(gauge);
    // The top needles' feet spill one pixel onto the base row.
    DrawBaseRow(place);
    if (position >= kCentreFirst && position <= kCentreLast) DrawCentre(place);
}

void MoveChargerNeedle(ChargerGauge gauge, std::uint16_t& shown, std::uint16_t position) {
    if (position == shown) return;
    if (shown != kChargerGaugeNone) EraseChargerNeedle(gauge, shown);
    DrawChargerNeedle(gauge, position);
    shown = position;
}
