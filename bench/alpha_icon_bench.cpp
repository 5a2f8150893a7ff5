/*
 * Times drawing one soft-edged red disc two ways: from an LZO-packed alpha record through the
 * panel's own icon routine, and as a premultiplied image through QPainter. Both start from the
 * same computed alpha bytes, and all packing and image building happens before the timed loops.
 * BenchFrame must exist before the first draw, since its constructor points the global panel at
 * its canvas.
 */
#include <benchmark/benchmark.h>

#include <lzo/lzo1x.h>

#include <cmath>
#include <vector>

#include "bench/frame_fixture.h"
#include "gfx/alpha_rgb.h"
#include "base/byte_order.h"

namespace {

constexpr int kW = 64, kH = 65;

// A soft disc, packed as the screen programs' icons are.
std::vector<std::uint8_t> discAlpha() {
    std::vector<std::uint8_t> alpha(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Full inside, fading over the last pixel of the radius: at x 0, y 32 the distance is
            // 31.5, so 0.5 * 255 is stored as 127; the corners clamp to 0.
            const double d = std::hypot(x - 31.5, y - 32.0);
            alpha[static_cast<std::size_t>(y * kW + x)] = static_cast<std::uint8_t>(std::clamp(32.0 - d, 0.0, 1.0) * 255);
        }
    return alpha;
}

std::vector<std::uint8_t> discRecord() {
    const auto alpha = discAlpha();
    // LZO1X can grow data it cannot compress, by up to n / 16 + 64 + 3 bytes: 4160 bytes of alpha
    // get room for 4487.
    std::vector<std::uint8_t> packed(alpha.size() + alpha.size() / 16 + 64 + 3);
    std::vector<std::uint8_t> work(LZO1X_1_MEM_COMPRESS);
    lzo_uint length = packed.size();
    lzo_init();
    lzo1x_1_compress(alpha.data(), alpha.size(), packed.data(), &length, work.data());
    // Three little-endian 16-bit fields, width, height and packed length, come before the data. A
    // length of at most 4487 fits its field.
    std::vector<std::uint8_t> record(6 + length);
    WriteU16Le(&record[0], kW);
    WriteU16Le(&record[2], kH);
    WriteU16Le(&record[4], static_cast<std::uint16_t>(length));
    std::copy(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(length), record.begin() + 6);
    return record;
}

void AlphaIcon_ours(benchmark::State& state) {
    BenchFrame frame;
    const auto record = discRecord();
    for (auto _ : state) {
        GfxAlphaIconRgb(100, 100, record.data(), 0x0000FF, 0xFFFFFF, 0);
        benchmark::DoNotOptimize(frame.canvas.data());
    }
}

// The same tinted disc as an ARGB image composed over the frame.
void AlphaIcon_qpainter(benchmark::State& state) {
    BenchFrame frame;
    const auto alpha = discAlpha();
    QImage icon(kW, kH, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int a = alpha[static_cast<std::size_t>(y * kW + x)];
            // The image format expects colour already scaled by alpha: alpha 127 stores red as
            // 127, not 255.
            icon.setPixel(x, y, qPremultiply(qRgba(255, 0, 0, a)));
        }
    for (auto _ : state) {
        QPainter painter(&frame.image);
        painter.drawImage(100, 100, icon);
        benchmark::DoNotOptimize(frame.image.constBits());
    }
}

}  // namespace

BENCHMARK(AlphaIcon_ours)->Name("AlphaIconRgb/ours");
BENCHMARK(AlphaIcon_qpainter)->Name("AlphaIconRgb/qpainter");
