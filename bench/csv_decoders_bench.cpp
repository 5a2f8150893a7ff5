/*
 * Measures how fast the one-wire and I2C decoders work through synthetic captures of a million
 * lines, with a bare line split of the same text as the baseline. Each capture is built once, on
 * first use, and then shared by its decoder case and its split case. All cases count input lines
 * as items, so their rates compare directly. Their names hold no slash, so the ratio table passes
 * them over.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text_format.h"
#include "workbench/developer/i2c_csv.h"
#include "workbench/developer/one_wire_csv.h"

namespace {

constexpr int kLines = 1000000;

// Edges of 13-symbol records with their start and end gaps, as a one-wire capture runs on.
const std::string& oneWireExport() {
    static const std::string csv = [] {
        std::string out;
        double t = 1.0;
        // Each turn writes a falling and a rising edge, so stepping by two still gives kLines
        // lines. The first fall is at 1.0000000, the rise 7 us later at 1.0000070, and the next
        // fall 40 us after that at 1.0000470.
        for (int i = 0; i < kLines; i += 2) {
            AppendFormatted(out, "%.7f, 0\r\n", t);
            // Over 13 turns i % 26 runs through the even numbers 0 to 24, which gives seven short
            // lows and then six long ones.
            t += (i % 26 < 13 ? 7 : 20) * 1e-6;
            AppendFormatted(out, "%.7f, 1\r\n", t);
            t += (i % 28 == 0 ? 40 : 30) * 1e-6;
        }
        return out;
    }();
    return csv;
}

// Writes to device 0x20: a setup line and a run of data lines.
const std::string& i2cExport() {
    static const std::string csv = [] {
        std::string out;
        double t = 0.0;
        for (int i = 0; i < kLines; ++i, t += 2.5e-5) {
            const int step = i % 20;
            if (step == 0) {
                AppendFormatted(out, "%.7f,I2C,Setup Write to [0x20] + ACK\r\n", t);
            } else if (step <= 2) {
                AppendFormatted(out, "%.7f,I2C,0x%02X + ACK\r\n", t, step == 1 ? 0x20 : (i / 20) & 0xFF);
            } else {
                AppendFormatted(out, "%.7f,I2C,0x%02X + ACK\r\n", t, i & 0xFF);
            }
        }
        return out;
    }();
    return csv;
}

std::size_t splitLines(std::string_view bytes) {
    std::size_t lines = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        benchmark::DoNotOptimize(bytes.data());
        ++lines;
        // A last line without a newline is taken whole. Adding 1 to npos would wrap to 0, remove
        // nothing and keep the loop running for ever.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

void BM_OneWireDecoder(benchmark::State& state) {
    const std::string& csv = oneWireExport();
    for (auto _ : state) benchmark::DoNotOptimize(DecodeOneWireCsv(csv));
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_I2cDecoderBothPasses(benchmark::State& state) {
    const std::string& csv = i2cExport();
    // The second pass works on the text the first one produced, so the time covers both.
    for (auto _ : state) benchmark::DoNotOptimize(RebuildI2cImages(DecodeI2cCsv(csv).text));
    state.SetItemsProcessed(state.iterations() * kLines);
}

// The same bytes only split into lines: what reading the export costs before any decoding.
void BM_LineSplitOneWireExport(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(splitLines(oneWireExport()));
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_LineSplitI2cExport(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(splitLines(i2cExport()));
    state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(BM_OneWireDecoder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineSplitOneWireExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_I2cDecoderBothPasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineSplitI2cExport)->Unit(benchmark::kMillisecond);

}  // namespace
