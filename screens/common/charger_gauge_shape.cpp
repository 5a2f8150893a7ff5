/*
 * Turns a reading into a needle position and a position into pixel coordinates, and draws nothing
 * itself. The two gauges share their columns and differ in rows and step, which come from their
 * place. The table holds the left half of the scale; the right half is its mirror image, and the
 * middle and the top have shapes of their own.
 */
#include "screens/common/charger_gauge_shape.h"

#include <algorithm>

namespace {

// Current first, then voltage. In both the feet stand 69 rows below the top, which lets one table
// of tip heights serve the two gauges.
constexpr ChargerGaugePlace kPlaces[] = {{30, 99, 50}, {150, 219, 200}};

constexpr std::uint16_t kMiddle = 40;
constexpr std::uint16_t kMirrorX = 800;
constexpr std::uint16_t kMiddleTipRise = 44;  // the middle needle's columns, 45 rows to the feet
constexpr std::uint16_t kTopTipX = 464;
constexpr std::uint16_t kTopTipRise = 18;
constexpr std::uint16_t kTopFootX = 446;
constexpr std::uint16_t kCentreFirst = 30;
constexpr std::uint16_t kCentreLast = 50;
constexpr std::uint16_t kCentreX = 394;
constexpr std::uint16_t kCentreRise = 19;
constexpr std::uint8_t kBaseLevelStep = 3;

}  // namespace

const std::array<ChargerGaugeRow, 40> kChargerGaugeTable = {{
    {339, 50, 358}, {340, 49, 360}, {342, 48, 362}, {343, 47, 363}, {345, 46, 364},
    {346, 45, 366}, {347, 43, 367}, {348, 42, 368}, {349, 41, 369}, {351, 40, 370},
    {352, 39, 372}, {354, 38, 374}, {355, 38, 375}, {357, 37, 376}, {358, 36, 377},
    {360, 35, 378}, {361, 34, 379}, {363, 33, 380}, {364, 33, 381}, {366, 32, 382},
    {368, 32, 383}, {370, 32, 384}, {371, 31, 385}, {373, 30, 385}, {374, 30, 385},
    {376, 30, 386}, {377, 29, 387}, {379, 29, 388}, {380, 28, 390}, {382, 27, 390},
    {384, 27, 391}, {385, 27, 392}, {385, 26, 393}, {388, 26, 393}, {390, 25, 394},
    {392, 25, 395}, {393, 25, 396}, {395, 25, 397}, {397, 25, 398}, {399, 25, 399},
}};

ChargerGaugePlace ChargerGaugePlaceOf(ChargerGauge gauge) { return kPlaces[gauge == ChargerGauge::kVoltage ? 1 : 0]; }

std::uint16_t ChargerGaugePosition(ChargerGauge gauge, std::uint32_t reading) {
    const std::uint32_t position = reading / ChargerGaugePlaceOf(gauge).step;
    // 1230 mA gives position 24, and 4100 mA gives 82, held at 81. The limit is applied before the
    // narrowing, so a huge reading cannot wrap to a low position.
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(position, kChargerGaugeTop));
}

ChargerNeedleShape ChargerNeedleShapeOf(ChargerGauge gauge, std::uint16_t position) {
    const ChargerGaugePlace place = ChargerGaugePlaceOf(gauge);
    const std::uint16_t foot = place.innerY;
    // Tested first, because a position such as 100 would index the table at 80 - 100, before its
    // start.
    if (position > kChargerGaugeTop) return {ChargerNeedleKind::kNone, 0, 0, 0, 0};
    // The middle would read row 40, one past the last of the table.
    if (position == kMiddle) {
        return {ChargerNeedleKind::kColumns, kMirrorX / 2, static_cast<std::uint16_t>(foot - kMiddleTipRise),
                kMirrorX / 2, foot};
    }
    // The mirror index would be 80 - 81 = -1, so the top position has its own tip and foot.
    if (position == kChargerGaugeTop) {
        return {ChargerNeedleKind::kLine, kTopTipX, static_cast<std::uint16_t>(foot - kTopTipRise), kTopFootX, foot};
    }
    const bool left = position < kMiddle;
    // Position 50 takes row 30, {384, 27, 391}: mirrored, the tip is at x 416 and the foot at 409.
    // On the current gauge the tip's y is 27 + 30 = 57.
    const ChargerGaugeRow& row = kChargerGaugeTable[left ? position : 2 * kMiddle - position];
    const auto tipY = static_cast<std::uint16_t>(row.outerY + place.top);
    if (left) {
        return {ChargerNeedleKind::kLine, static_cast<std::uint16_t>(row.outerX), tipY,
                static_cast<std::uint16_t>(row.innerX), foot};
    }
    return {ChargerNeedleKind::kLine, static_cast<std::uint16_t>(kMirrorX - row.outerX), tipY,
            static_cast<std::uint16_t>(kMirrorX - row.innerX), foot};
}

bool ChargerNeedleCrossesCentre(std::uint16_t position) { return position >= kCentreFirst && position <= kCentreLast; }

ChargerGaugePoint ChargerGaugeCentreOf(ChargerGauge gauge) {
    return {kCentreX, static_cast<std::uint16_t>(ChargerGaugePlaceOf(gauge).innerY - kCentreRise)};
}

std::uint16_t ChargerGaugeBaseRowY(ChargerGauge gauge) {
    return static_cast<std::uint16_t>(ChargerGaugePlaceOf(gauge).innerY + 1);
}

// k = 77 gives 231. Beyond k = 85 the level would no longer fit in 8 bits.
std::uint8_t ChargerGaugeBaseLevel(std::uint16_t k) { return static_cast<std::uint8_t>(kBaseLevelStep * k); }
