#pragma once

#include <cstdint>
#include <span>

#include "base/developer_text.h"

// Message boxes for developers; each shows the text of its developer_text.h builder.
void ShowHexBytes(std::span<const std::uint8_t> bytes, bool spaced);
void ShowValue(std::int32_t value, bool hex);
void ShowArray(std::span<const std::uint8_t> values);
void ShowArray(std::span<const std::uint16_t> values);
void ShowArray(std::span<const std::uint32_t> values);
void ShowDoubles(std::span<const double> values, bool spaced);
void ShowBits(std::span<const std::uint8_t> bytes, BitMarks marks);
void ShowWords(std::span<const std::uint16_t> values, bool hex, bool spaced);
