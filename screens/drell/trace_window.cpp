/*
 * Maps the recorded output current onto a plot: which ring samples a trace shows and the screen
 * row of each. A caller starts at DrellTraceStart, steps with DrellTraceNext and turns each sample
 * into a row.
 */
#include "screens/drell/trace_window.h"

#include <iterator>

#include "lcd/sample_history.h"
#include "lcd/shared_settings.h"
#include "screens/common/chart_window.h"

namespace {

constexpr std::uint32_t kDivisors[] = {1, 50, 1000, 5000, 10000, 25000, 50000};
constexpr std::int64_t kSamplesPerStep = 50;

}  // namespace

std::uint8_t DrellMeterScale() {
    // Read once, so the value tested is the value returned.
    const std::uint8_t scale = g_MeterScale;
    return scale < std::size(kDivisors) ? scale : 0;
}

std::uint32_t DrellTraceDivisor(std::uint8_t scale) { return kDivisors[scale < std::size(kDivisors) ? scale : 0]; }

std::size_t DrellTraceStart(std::size_t length) {
    const auto offset = static_cast<std::int32_t>(g_pSampleHistory->browseOffset.load());
    return RingWindowStart(g_pSampleHistory->longIndex, kSamplesPerStep * offset, length,
                           SAMPLE_HISTORY::kLongLength);
}

std::size_t DrellTraceNext(std::size_t index) { return index + 1 < SAMPLE_HISTORY::kLongLength ? index + 1 : 0; }

std::uint16_t DrellTraceRow(std::uint32_t sample, std::uint32_t divisor, std::uint16_t base, std::uint16_t top) {
    return DrellGridTraceRow(sample, divisor, 1, base, top);
}

std::uint16_t DrellGridTraceRow(std::uint32_t sample, std::uint32_t stepMicroamps, std::uint16_t gridPixels,
                                std::uint16_t base, std::uint16_t top) {
    // The product is taken in 64 bits, so a large sample cannot overflow it; the step must not be
    // 0.
    const std::uint64_t rise = std::uint64_t{sample} * gridPixels / stepMicroamps;
    // Compared before subtracting, so the row cannot wrap below 0.
    return rise >= static_cast<std::uint64_t>(base - top) ? top : static_cast<std::uint16_t>(base - rise);
}
