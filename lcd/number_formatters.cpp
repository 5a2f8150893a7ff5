#include "lcd/number_formatters.h"

#include <cstdio>

namespace {

void formatQuotient(char* buffer, std::size_t size, const char* format, float x, const char* suffix) {
    const int written = std::snprintf(buffer, size, format, static_cast<double>(x));
    if (suffix == nullptr || written < 0) return;
    const auto used = static_cast<std::size_t>(written);
    if (used < size) std::snprintf(buffer + used, size - used, "%s", suffix);
}

float thousandths(std::uint32_t value) { return static_cast<float>(value) / 1000.0f; }

}  // namespace

void FormatMilli3(char* buffer, std::size_t size, std::uint32_t value, const char* suffix) {
    const float x = thousandths(value);
    const char* format = x >= 100.0f ? "%3.0f" : x >= 10.0f ? "%3.1f" : "%3.2f";
    formatQuotient(buffer, size, format, x, suffix);
}

void FormatMilli3Short(char* buffer, std::size_t size, std::uint32_t value, const char* suffix) {
    const float x = thousandths(value);
    formatQuotient(buffer, size, x < 10.0f ? "%3.1f" : "%3.0f", x, suffix);
}

void FormatMilli4(char* buffer, std::size_t size, std::uint32_t value, const char* suffix) {
    const float x = thousandths(value);
    const char* format = x >= 100.0f ? "%4.1f" : x >= 10.0f ? "%4.2f" : "%4.3f";
    formatQuotient(buffer, size, format, x, suffix);
}

void FormatTenThousandths5(char* buffer, std::size_t size, std::uint32_t value, const char* suffix) {
    const float x = static_cast<float>(value) / 10000.0f;
    const char* format = x >= 1000.0f ? "%5.1f" : x >= 100.0f ? "%5.2f" : x >= 10.0f ? "%5.3f" : "%5.4f";
    formatQuotient(buffer, size, format, x, suffix);
}

int FormatMicroAmps(char* buffer, std::size_t size, std::uint32_t value, bool whole) {
    if (value < 1000 && whole) {
        std::snprintf(buffer, size, "%3d", static_cast<int>(value));
        return kUnitMicroAmps;
    }
    if (value < 100000) {
        formatQuotient(buffer, size, value < 10000 ? "%4.3f" : "%4.2f", thousandths(value), nullptr);
        return kUnitMilliAmps;
    }
    const float amps = static_cast<float>(value) / 1000000.0f;
    formatQuotient(buffer, size, value < 10000000 ? "%5.4f" : "%5.3f", amps, nullptr);
    return kUnitAmps;
}

void FormatHms(char* buffer, std::size_t size, std::uint32_t seconds) {
    const std::uint32_t hours = seconds / 3600 > 99 ? 99 : seconds / 3600;
    std::snprintf(buffer, size, "%2d:%02d:%02d", static_cast<int>(hours), static_cast<int>(seconds % 3600 / 60),
                  static_cast<int>(seconds % 60));
}
