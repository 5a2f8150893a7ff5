/*
 * Compares the panel's digit fonts with Qt text of the same pixel height, drawing one short
 * readout in each. A table of fonts drives everything: two shared benchmark bodies take an entry
 * as their argument, and a static initialiser registers both for each entry. A new font needs only
 * a new row.
 */
#include <benchmark/benchmark.h>

#include <QFont>
#include <QPainter>
#include <string>

#include "bench/frame_fixture.h"
#include "gfx/digit_fonts_rgb.h"

namespace {

using DigitFont = void (*)(std::uint16_t, std::uint16_t, const char*, COLORREF, COLORREF);

// The name becomes part of the benchmark's name, so it has to be unique. The height sets Qt's font
// size and the band it clears.
struct DigitCase {
    const char* name;
    DigitFont draw;
    int height;
};

// Every COLORREF digit font, with the height of its cells.
const DigitCase kFonts[] = {
    {"12x17", Gfx12x17DigitsRgb, 17},   {"16x23", Gfx16x23DigitsRgb, 23},  {"24x34", Gfx24x34DigitsRgb, 34},
    {"24x34Split", Gfx24x34SplitDigitsRgb, 34}, {"12x16", Gfx12x16DigitsRgb, 16}, {"20x29", Gfx20x29DigitsRgb, 29},
    {"20x22", Gfx20x22DigitsRgb, 22},   {"28x30", Gfx28x30DigitsRgb, 30},  {"32x36", Gfx32x36DigitsRgb, 36},
    {"32x43", Gfx32x43DigitsRgb, 43},   {"40x45", Gfx40x45DigitsRgb, 45},  {"52x59", Gfx52x59DigitsRgb, 59},
    {"40x62", Gfx40x62DigitsRgb, 62},   {"40x66", Gfx40x66DigitsRgb, 66},  {"48x76", Gfx48x76DigitsRgb, 76},
};

constexpr char kReadout[] = "12.345";  // a five-digit readout

void ours(benchmark::State& state, const DigitCase& font) {
    BenchFrame frame;
    for (auto _ : state) {
        font.draw(10, 100, kReadout, 0x0000FF, 0xFFFFFF);
        benchmark::DoNotOptimize(frame.canvas.data());
    }
}

// Qt draws the same readout anti-aliased in a bold face of the same height over its cells.
void qpainter(benchmark::State& state, const DigitCase& font) {
    BenchFrame frame;
    QFont face("DejaVu Sans Condensed");
    face.setBold(true);
    face.setPixelSize(font.height);
    for (auto _ : state) {
        QPainter painter(&frame.image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(face);
        // Clears the last readout, or the anti-aliased edges would build up. Six characters get
        // one height of width each: at 76 pixels the band is 456 wide and ends at x 466, inside
        // the 480-pixel frame.
        painter.fillRect(10, 100, 6 * font.height, font.height, Qt::white);
        painter.setPen(QColor(255, 0, 0));
        // drawText takes the baseline, not the top, so the digits stand on the lower edge of the
        // band.
        painter.drawText(10, 100 + font.height, QString::fromLatin1(kReadout));
        benchmark::DoNotOptimize(frame.image.constBits());
    }
}

// Runs during static initialisation, so the cases exist before main starts the benchmarks. The
// part after the slash pairs them in the ratio table: Digits12x17/ours against
// Digits12x17/qpainter.
const bool kRegistered = [] {
    for (const DigitCase& font : kFonts) {
        const std::string name = std::string("Digits") + font.name;
        benchmark::RegisterBenchmark((name + "/ours").c_str(), ours, font);
        benchmark::RegisterBenchmark((name + "/qpainter").c_str(), qpainter, font);
    }
    return true;
}();

}  // namespace
