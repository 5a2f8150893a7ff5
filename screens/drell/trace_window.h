#pragma once

#include <cstddef>
#include <cstdint>

// What the Drell traces of the output current share: the meter scale, its divisor and the
// window over the main history's current ring.

// g_MeterScale, a scale past the table read as 0.
std::uint8_t DrellMeterScale();

// uA a pixel of a trace at the scale (0..6).
std::uint32_t DrellTraceDivisor(std::uint8_t scale);

// The ring index of the first of `length` samples ending before the newest, moved back by the
// history's browse offset (steps of 50 samples, read signed).
std::size_t DrellTraceStart(std::size_t length);

// The current ring's sample after `index`, wrapping.
std::size_t DrellTraceNext(std::size_t index);

// A sample's row: `base` less sample / divisor, never above `top`.
std::uint16_t DrellTraceRow(std::uint32_t sample, std::uint32_t divisor, std::uint16_t base, std::uint16_t top);

// A sample's row on a grid whose lines are `gridPixels` rows and `stepMicroamps` apart, from
// the zero line at `base`; never above `top`.
std::uint16_t DrellGridTraceRow(std::uint32_t sample, std::uint32_t stepMicroamps, std::uint16_t gridPixels,
                                std::uint16_t base, std::uint16_t top);
