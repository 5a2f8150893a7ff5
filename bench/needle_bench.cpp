/*
 * Times a moving meter needle, where each step must take away the old needle before drawing the
 * new one. Our version passes back the undo pixels of the previous draw, while the Qt version
 * copies a rectangle from a clean dial. Both follow the same swing, so they draw the same sequence
 * of lines.
 */
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cmath>
#include <vector>

#include "bench/frame_fixture.h"
#include "gfx/needle_undo.h"

namespace {

constexpr float kCx = 240, kCy = 300, kLength = 120;

// The needle swings across the dial, one degree a step, as a meter's needle does.
struct Swing {
    int degree = 30;
    void next(float& x, float& y) {
        // Steps before it computes, so the first needle is at 31 degrees; after 150 it jumps back
        // to 30.
        degree = degree >= 150 ? 30 : degree + 1;
        const float a = static_cast<float>(degree) * 3.1415925f / 180.0f;
        x = kCx + kLength * std::cos(a);
        // Minus because y grows downwards: at 90 degrees the tip is at about (240, 180), above the
        // pivot.
        y = kCy - kLength * std::sin(a);
    }
};

void Needle_ours(benchmark::State& state) {
    BenchFrame frame;
    std::vector<PIXEL_UNDO> undo;
    std::size_t count = 0;
    Swing swing;
    for (auto _ : state) {
        float x = 0, y = 0;
        swing.next(x, y);
        // Must come before the new draw, which refills undo and count. The first pass has nothing
        // to restore.
        if (count != 0) GfxRestorePixels(undo, count);
        count = GfxAaThickLineUndoRgb(kCx, kCy, x, y, 319, 3, 0x0000FF, undo);
        benchmark::DoNotOptimize(frame.canvas.data());
    }
}

// Qt keeps a copy of the dial and puts the needle's bounding box back before each draw.
void Needle_qpainter(benchmark::State& state) {
    BenchFrame frame;
    const QImage dial = frame.image.copy();
    QRect last;
    Swing swing;
    QPen pen(QColor(255, 0, 0), 3);
    for (auto _ : state) {
        float x = 0, y = 0;
        swing.next(x, y);
        QPainter painter(&frame.image);
        if (!last.isNull()) painter.drawImage(last.topLeft(), dial, last);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(pen);
        const QLineF line(kCx, kCy, x, y);
        painter.drawLine(line);
        // Normalised because the tip lies above the pivot, which would give a negative height. The
        // 3-pixel margin takes in the pen's width and its soft edge, and toAlignedRect rounds
        // outwards.
        last = QRectF(line.p1(), line.p2()).normalized().adjusted(-3, -3, 3, 3).toAlignedRect();
        benchmark::DoNotOptimize(frame.image.constBits());
    }
}

}  // namespace

BENCHMARK(Needle_ours)->Name("Needle/ours");
BENCHMARK(Needle_qpainter)->Name("Needle/qpainter");
