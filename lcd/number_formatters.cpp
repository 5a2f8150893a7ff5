#include "lcd/number_formatters.h"

#include <cstdio>
#include <cstdlib>

namespace {

// x as printed with `decimals` places, read back: the value the text shows.
double Rounded(float x, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(x));
    return std::strtod(text, nullptr);
}

// `most` places below 10, one fewer for each further whole digit, never fewer than `least`.
// The digits are counted on x as rounded, so 9.996 with two places at most is 10.0, not 10.00.
int DecimalsOf(float x, int most, int least) {
    int decimals = most;
    for (double decade = 10.0; decimals > least && Rounded(x, decimals) >= decade; decade *= 10.0) --decimals;
    return decimals;
}

// Prints x as "%<width>.<decimals>f", then the suffix when there is one and room is left.
void formatQuotient(char* buffer, std::size_t size, int width, int decimals, float x, const char* suffix) {
    const int written = std::snprintf(buffer, size, "%*.*f", width, decimals, static_cast<double>(x));
    if (suffix == nullptr || written < 0) return;
    const auto used = static_cast<std::size_t>(written);
    if (used < size) std::snprintf(buffer + used, size - used, "%s", suffix);
}

float thousandths(std::uint32_t value) { return static_cast<float>(value) / 1000.0f; }

}  // namespace

void FormatMilli3(char* buffer, std::size_t size, std::uint32_t value, const char* suffix) {
    const float x = thousandths(value);
    formatQuotient(buffer, size, 3, DecimalsOf(x, 2, 0), x, suffix);
}

void FormatMilli3Short(char* buffer, std::size_t size, std::uint32_t value, const char* suffix) {
    const float x = thousandths(value);
    formatQuotient(buffer, size, 3, DecimalsOf(x, 1, 0), x, suffix);
}

void FormatMilli4(char* buffer, std::size_t size, std::uint32_t value, const char* suffix) {
    const float x = thousandths(value);
    formatQuotient(buffer, size, 4, DecimalsOf(x, 3, 1), x, suffix);
}

void FormatMilli4Clamped(char* buffer, std::size_t size, std::uint32_t value, const char* suffix) {
    constexpr float kLargest = 9999.0f;
    const float x = thousandths(value);
    if (Rounded(x, 0) > kLargest) {
        formatQuotient(buffer, size, 4, 0, kLargest, suffix);
        return;
    }
    formatQuotient(buffer, size, 4, DecimalsOf(x, 3, 0), x, suffix);
}

void FormatTenThousandths5(char* buffer, std::size_t size, std::uint32_t value, const char* suffix) {
    const float x = static_cast<float>(value) / 10000.0f;
    formatQuotient(buffer, size, 5, DecimalsOf(x, 4, 1), x, suffix);
}

int FormatMicroAmps(char* buffer, std::size_t size, std::uint32_t value, bool whole) {
    if (value < 1000 && whole) {
        std::snprintf(buffer, size, "%3d", static_cast<int>(value));
        return kUnitMicroAmps;
    }
    const float milliamps = thousandths(value);
    const int milliDecimals = value < 10000 ? 3 : 2;
    if (value < 100000 && Rounded(milliamps, milliDecimals) < 100.0) {
        formatQuotient(buffer, size, 4, milliDecimals, milliamps, nullptr);
        return kUnitMilliAmps;
    }
    // Past 99.9995 A, one place fewer for each further digit, so the text keeps five digits.
    const float amps = static_cast<float>(value) / 1000000.0f;
    formatQuotient(buffer, size, 5, DecimalsOf(amps, 4, 0), amps, nullptr);
    return kUnitAmps;
}

void FormatHms(char* buffer, std::size_t size, std::uint32_t seconds) {
    const std::uint32_t hours = seconds / 3600 > 99 ? 99 : seconds / 3600;
    std::snprintf(buffer, size, "%2d:%02d:%02d", static_cast<int>(hours), static_cast<int>(seconds % 3600 / 60),
                  static_cast<int>(seconds % 60));
}
