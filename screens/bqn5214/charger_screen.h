#pragma once

#include <cstdint>

// Screens 4 and 5: the QC3.0 and PD3.0 ports, each a pausable chart of its current with two
// needle gauges and its readouts. Both run BQN5214ChargerScreen.
std::int32_t BQN5214QcScreen();
std::int32_t BQN5214PdScreen();
std::int32_t BQN5214ChargerScreen();
