/*
 * Times filling the whole 480 x 320 frame through the panel's 16-bit and 32-bit colour calls,
 * against QPainter and a plain memory copy. The fill colour changes on each pass, so a pass never
 * writes the values already there.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/frame_fixture.h"

namespace {

void Fill565_ours(benchmark::State& state) {
    BenchFrame frame;
    // Wraps from 65535 back to 0, which is still a change of colour.
    std::uint16_t colour = 0;
    for (auto _ : state) {
        LcdFill565(0, 0, BenchFrame::kWidth, BenchFrame::kHeight, colour++);
        benchmark::DoNotOptimize(frame.canvas.data());
    }
}

void FillRgb_ours(benchmark::State& state) {
    BenchFrame frame;
    COLORREF colour = 0;
    for (auto _ : state) {
        LcdFillRgb(0, 0, BenchFrame::kWidth, BenchFrame::kHeight, colour++);
        benchmark::DoNotOptimize(frame.canvas.data());
    }
}

void Fill_qpainter(benchmark::State& state) {
    BenchFrame frame;
    int grey = 0;
    for (auto _ : state) {
        QPainter painter(&frame.image);
        painter.fillRect(0, 0, BenchFrame::kWidth, BenchFrame::kHeight, QColor(grey, grey, grey));
        // Kept within 0 to 255, the range QColor accepts for a channel.
        grey = (grey + 1) & 0xFF;
        benchmark::DoNotOptimize(frame.image.constBits());
    }
}

// The memory limit: copying the frame's 153,600 pixels once with the C library's memcpy
// (a plain std::fill of 32-bit values is not vectorised at -O2).
void Fill_limit(benchmark::State& state) {
    const std::size_t count = static_cast<std::size_t>(BenchFrame::kWidth) * BenchFrame::kHeight;
    std::vector<std::uint32_t> from(count, 0x00123456), to(count);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), count * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        // Makes the compiler treat the copied pixels as read, so it cannot drop the memcpy.
        benchmark::ClobberMemory();
    }
}

}  // namespace

// The ratio table matches variants by the text before the last slash, so the Qt and memcpy cases
// are registered under both names to give each fill its own references.
BENCHMARK(Fill565_ours)->Name("Fill565/ours");
BENCHMARK(Fill_qpainter)->Name("Fill565/qpainter");
BENCHMARK(Fill_limit)->Name("Fill565/limit");
BENCHMARK(FillRgb_ours)->Name("FillRgb/ours");
BENCHMARK(Fill_qpainter)->Name("FillRgb/qpainter");
BENCHMARK(Fill_limit)->Name("FillRgb/limit");
