#pragma once

#include <cstdint>

// The BQN5214D QC3.0 and PD3.0 screens' panel: the chart, the right panel with the gauges, the
// port mark, buzzer and clock, and the bottom row in the port's colour.
namespace bqn5214::charger {

enum class Port : std::uint8_t { kQc30, kPd30 };

struct ChargerLook {
    Port port;
    std::uint16_t colour;  // the channel colour of the bottom row and the readouts
};

constexpr std::uint16_t kPortBusyFromMa = 50;

std::uint16_t PortCurrent(Port port);

void DrawLayout(const ChargerLook& look, bool paused, std::uint16_t cursor, bool portBusy);
void DrawPortMark(Port port, bool busy);
// " Play " with the play image while paused, "Pause " with the pause image while running.
void DrawF1Label(const ChargerLook& look, bool paused);
void DrawClock();

}  // namespace bqn5214::charger
