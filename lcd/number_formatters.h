#pragma once

#include <cstddef>
#include <cstdint>

// Fixed-width readouts of integer readings (mV, mA, mW, 0.1 mA). The quotient is taken in
// float, so the digits round as the instruments' own readouts do. The places are chosen from
// the value as rounded, so a value that rounds up to the next decade (9.996 to 10.0) takes
// one place fewer and keeps its width. Each writes at most size bytes, zero-terminated; a
// text that does not fit is cut short.

// value / 1000 with 2, 1 or 0 decimals as it grows; suffix may be null.
void FormatMilli3(char* buffer, std::size_t size, std::uint32_t value, const char* suffix);
// value / 1000 with 1 decimal below 10, else none; suffix may be null.
void FormatMilli3Short(char* buffer, std::size_t size, std::uint32_t value, const char* suffix);
// value / 1000 with 3, 2 or 1 decimals as it grows; suffix may be null.
void FormatMilli4(char* buffer, std::size_t size, std::uint32_t value, const char* suffix);
// FormatMilli4 kept to four digits, for a field that holds no more: from 1000 no places,
// and a value past 9999 shows 9999.
void FormatMilli4Clamped(char* buffer, std::size_t size, std::uint32_t value, const char* suffix);
// value / 10000 with 4 down to 1 decimals as it grows; suffix may be null.
void FormatTenThousandths5(char* buffer, std::size_t size, std::uint32_t value, const char* suffix);

// Unit of the text written by FormatMicroAmps.
constexpr int kUnitMicroAmps = 0;
constexpr int kUnitMilliAmps = 1;
constexpr int kUnitAmps = 2;

// A current in uA as uA (below 1000 with the whole flag), mA or A; returns the unit. A current
// that rounds to 100.00 mA is shown in A, and past 99.9995 A the text keeps five digits.
int FormatMicroAmps(char* buffer, std::size_t size, std::uint32_t value, bool whole);

// "hh:mm:ss" with the hours limited to 99 and padded to two places with a blank.
void FormatHms(char* buffer, std::size_t size, std::uint32_t seconds);
