#include "lcd/number_formatters.h"

#include <cstdio>

namespace {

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
    formatQuotient(buffer, size, 3, x >= 100.0f ? 0 : x >= 10.0f ? 1 : 2, x, suffix);
}

void FormatMilli3Short(char* buffer, std::size_t size, std::uint32_t value, const char* suffix) {
    const float x = thousandths(value);
    formatQuotient(buffer, size, 3, x < 10.0f ? 1 : 0, x, suffix);
}

void FormatMilli4(char* buffer, std::size_t size, std::uint32_t value, const char* suffix) {
    const float x = thousandths(value);
    formatQuotient(buffer, size, 4, x >= 100.0f ? 1 : x >= 10.0f ? 2 : 3, x, suffix);
}

void FormatTenThousandths5(char* buffer, std::size_t size, std::uint32_t value, const char* suffix) {
    const float x = static_cast<float>(value) / 10000.0f;
    formatQuotient(buffer, size, 5, x >= 1000.0f ? 1 : x >= 100.0f ? 2 : x >= 10.0f ? 3 : 4, x, suffix);
}

int FormatMicroAmps(char* buffer, std::size_t size, std::uint32_t value, bool whole) {
    if (value < 1000 && whole) {
        std::snprintf(buffer, size, "%3d", static_cast<int>(value));
        return kUnitMicroAmps;
    }
    if (value < 100000) {
        formatQuotient(buffer, size, 4, value < 10000 ? 3 : 2, thousandths(value), nullptr);
        return kUnitMilliAmps;
    }
    const float amps = static_cast<float>(value) / 1000000.0f;
    formatQuotient(buffer, size, 5, value < 10000000 ? 4 : 3, amps, nullptr);
    return kUnitAmps;
}

void FormatHms(char* buffer, std::size_t size, std::uint32_t seconds) {
    const std::uint32_t hours = seconds / 3600 > 99 ? 99 : seconds / 3600;
    std::snprintf(buffer, size, "%2d:%02d:%02d", static_cast<int>(hours), static_cast<int>(seconds % 3600 / 60),
                  static_cast<int>(seconds % 60));
}
