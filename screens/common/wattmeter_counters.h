#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The WattMeter screens' counter texts: run time, charge and energy. The buffer holds the
// longest text any u32 counter can produce ("1193046:28:15"), so a wild counter is never cut
// mid-text.

constexpr std::size_t kCounterTextSize = 16;
using CounterText = std::array<char, kCounterTextSize>;

// How a program writes its charge and energy: the printf format of the whole hours ("%4u"),
// the text shown instead of one longer than `maxLength`, which would run into the next column.
struct QuantityStyle {
    const char* numberFormat;
    const char* overflowText;
    std::size_t maxLength;
};

// Hours uncapped, "%2d:%02d:%02d"; longer than `maxLength`: the overflow text.
CounterText RunTimeText(std::uint32_t seconds, std::size_t maxLength, const char* overflowText);

// mA x s or mW x s in whole hours with the unit ("mAH", "mWH").
CounterText QuantityText(std::uint32_t perSecond, const char* unit, const QuantityStyle& style);
