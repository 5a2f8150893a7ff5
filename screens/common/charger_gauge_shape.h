#pragma once

#include <array>
#include <cstdint>

// The two small needle gauges of the charger screens (current above, voltage below, on the
// right panel of a 480 x 320 screen): where each needle lies and what its erase crosses.
// Each program blits the needles, faces and base rows in its own colours.

enum class ChargerGauge : std::uint8_t { kCurrent, kVoltage };

constexpr std::uint16_t kChargerGaugeTop = 81;    // readings past the scale stay here
constexpr std::uint16_t kChargerGaugeNone = 100;  // no needle shown

// Where a gauge stands: the face's top (and the needle tips' offset), the row the feet stand
// on, and the reading units a position is worth.
struct ChargerGaugePlace {
    std::uint16_t top;
    std::uint16_t innerY;
    std::uint32_t step;
};

// Current at y 30, feet on row 99, 50 mA a position; voltage at y 150, row 219, 200 mV.
ChargerGaugePlace ChargerGaugePlaceOf(ChargerGauge gauge);

// The position of a reading: reading / step, at most kChargerGaugeTop.
std::uint16_t ChargerGaugePosition(ChargerGauge gauge, std::uint32_t reading);

// Table T, positions 0..39: tip x, tip y above the gauge's top, foot x. Positions 41..80
// mirror rows 39..0 about x 400.
struct ChargerGaugeRow {
    std::int16_t outerX;
    std::int16_t outerY;
    std::int16_t innerX;
};
extern const std::array<ChargerGaugeRow, 40> kChargerGaugeTable;

// The needle of one position: the 3-px anti-aliased line from the tip to the foot; at the
// middle (40) two 1-px columns at x and x + 1 from the tip's row down to the foot's; none for
// a position past kChargerGaugeTop (kChargerGaugeNone among them), so erasing it erases nothing.
enum class ChargerNeedleKind : std::uint8_t { kNone, kLine, kColumns };
struct ChargerNeedleShape {
    ChargerNeedleKind kind;
    std::uint16_t tipX;
    std::uint16_t tipY;
    std::uint16_t footX;
    std::uint16_t footY;
};
ChargerNeedleShape ChargerNeedleShapeOf(ChargerGauge gauge, std::uint16_t position);

// True for the positions 30..50, whose erase crosses the centre image: it is drawn again.
bool ChargerNeedleCrossesCentre(std::uint16_t position);

// The centre image's top left corner, (394, 19 rows above the feet).
struct ChargerGaugePoint {
    std::uint16_t x;
    std::uint16_t y;
};
ChargerGaugePoint ChargerGaugeCentreOf(ChargerGauge gauge);

// The base row under the feet (row innerY + 1): 1-px columns at x 401 ± k, k = 0..77, in the
// grey of level 3 k on each channel, darkest in the middle. The feet of the outer needles
// spill onto it, so every erase draws it again.
constexpr std::uint16_t kChargerGaugeBaseCentreX = 401;
constexpr std::uint16_t kChargerGaugeBaseHalfWidth = 77;
std::uint16_t ChargerGaugeBaseRowY(ChargerGauge gauge);
std::uint8_t ChargerGaugeBaseLevel(std::uint16_t k);
