#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/frame_fixture.h"

namespace {

void Fill565_ours(benchmark::State& state) {
    BenchFrame frame;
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
        grey = (grey + 1) & 0xFF;
        benchmark::DoNotOptimize(frame.image.constBits());
    }
}

// The memory limit: writing the frame's 153,600 pixels once.
void Fill_limit(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(BenchFrame::kWidth) * BenchFrame::kHeight);
    std::uint32_t colour = 0;
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), colour++);
        benchmark::DoNotOptimize(pixels.data());
    }
}

}  // namespace

BENCHMARK(Fill565_ours)->Name("Fill565/ours");
BENCHMARK(Fill_qpainter)->Name("Fill565/qpainter");
BENCHMARK(Fill_limit)->Name("Fill565/limit");
BENCHMARK(FillRgb_ours)->Name("FillRgb/ours");
BENCHMARK(Fill_qpainter)->Name("FillRgb/qpainter");
BENCHMARK(Fill_limit)->Name("FillRgb/limit");
