#pragma once

#include <cstdint>
#include <span>
#include <string>

// The texts of the developer message boxes.

// "%02X " or "%02X" per byte, "\n" after every 32 bytes; "NULL buffer!" when there are none.
std::string HexBytesText(std::span<const std::uint8_t> bytes, bool spaced);

// "data = 0x%X" or "data = %d".
std::string ValueText(std::int32_t value, bool hex);

// "%d " per value, "\r\n" after every 32 bytes, 16 u16 or 8 u32 values.
std::string ArrayText(std::span<const std::uint8_t> values);
std::string ArrayText(std::span<const std::uint16_t> values);
std::string ArrayText(std::span<const std::uint32_t> values);

// "%08lf " or "%08lf" per value, "\r\n" after the 8th value and then after every 16th.
std::string DoublesText(std::span<const double> values, bool spaced);

// One mark per byte, "\r\n" after every 128: '+' non-zero and '-' zero, or around the
// midpoint '>' below 0x80, '.' for 0x80 and '<' above.
enum class BitMarks { NonZero, AroundMidpoint };
std::string BitsText(std::span<const std::uint8_t> bytes, BitMarks marks);

// "%04X " or "%04X" (hex) or "%d " or "%d" per value, "\r\n" after every 16.
std::string WordsText(std::span<const std::uint16_t> values, bool hex, bool spaced);
