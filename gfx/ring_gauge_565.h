#pragma once

#include <cstdint>

#include "gfx/ring_gauge.h"

// Half-ring gauges lit up to value (0..180) in the on colour, the rest in off, both
// blended over back by each point's alpha.
void GfxRingGauge565(std::uint16_t x, std::uint16_t y, int value, std::uint16_t on, std::uint16_t off,
                     std::uint16_t back);         // 128 x 64
void GfxSmallRingGauge565(std::uint16_t x, std::uint16_t y, int value, std::uint16_t on, std::uint16_t off,
                          std::uint16_t back);    // 64 x 32
void DrawRingGauge565(const RingGaugeTable& table, std::uint16_t x, std::uint16_t y, int value, std::uint16_t on,
                      std::uint16_t off, std::uint16_t back);
