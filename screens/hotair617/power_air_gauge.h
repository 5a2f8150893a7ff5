#pragma once

#include <cstdint>

// The standard screen's two 11-segment gauges on the dial's sides: the heater on the left
// (red), the air on the right (mirrored, 0x0618). Segment 0 lights for any value above 0,
// segment j for each further tenth of 0..100.
enum class HotAir617Gauge : std::uint8_t { kHeater, kAir };

void HotAir617PowerAirGauge(HotAir617Gauge gauge, std::int32_t value);

// Whether segment j is lit at `value`.
bool HotAir617GaugeSegmentLit(std::int32_t segment, std::int32_t value);
