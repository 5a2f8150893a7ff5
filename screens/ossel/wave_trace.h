#pragma once

#include <cstdint>

// The Wave OSC screen's trace area: 450 samples of the 6400-sample ring, 50 samples a scroll
// step, five scales (larger scales drawn as the last).
namespace ossel {

constexpr std::uint32_t kWaveWindow = 450;
constexpr std::uint8_t kWaveScaleCount = 5;

std::uint16_t WaveTraceRow(std::uint8_t scale, std::uint16_t milliamps);
void DrawWaveTraceArea();
void DrawWaveTrace();
void EraseWaveTrace();
void DrawWaveTimeAxis();
void ClearWaveTimeAxis();
void SampleWaveTrace();

}  // namespace ossel
