#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "lcd/colour.h"

// The readouts of the three charger ports (QC30, PD#1, PD#2) that the Meter and Digits screens
// draw on their readout tick, each at its own places and in its own colours.
constexpr std::size_t kSupply6240PortCount = 3;

struct PortReadoutRows {
    std::uint16_t voltageY;
    std::uint16_t currentY;
    std::uint16_t powerY;
    std::uint16_t markY;  // the 40 x 40 charging mark
};

struct PortReadoutStyle {
    std::uint16_t x;           // the readouts' left edge
    std::uint16_t clearWidth;  // of the current and power lines cleared when a port stops
    std::uint16_t markX;
    std::array<PortReadoutRows, kSupply6240PortCount> rows;
    COLORREF currentColour;
    COLORREF powerColour;
    void (*afterCurrent)();  // run after each current drawing; may be null
};

// What each port's charging mark shows; 0 is the state after the layout is drawn.
enum class ChargingMark : std::uint8_t { kNone, kSteady, kBlinking };

// Readouts drawn on the next tick whatever their slots hold: all after the layout, since a
// reading may equal an emptied slot, and a port's current and power after its lines were
// cleared.
struct PortReadoutState {
    std::array<ChargingMark, kSupply6240PortCount> marks{};
    std::uint8_t blink = 0;  // advanced on each readout tick
    std::array<bool, kSupply6240PortCount> voltagePending = {true, true, true};
    std::array<bool, kSupply6240PortCount> linesPending = {true, true, true};
};

constexpr std::uint32_t kPortCurrentCharging = 11;  // mA, from here the port counts as charging
constexpr std::uint32_t kPortCurrentBlinking = 4000;

// One readout tick: voltages, currents and powers past their thresholds, the charging marks
// and their beeps; then the blink counter advances.
void DrawPortReadouts(const PortReadoutStyle& style, PortReadoutState& state);
