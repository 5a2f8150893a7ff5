/*
 * Times one line of text drawn by the panel's renderer and by QPainter, once in plain ASCII and
 * once in a font for Chinese text. The panel's renderer is given only a position and a string, so
 * font and colours are set in globals before the loop. Those globals outlive a benchmark, so each
 * case sets the ones it relies on rather than count on the order of runs.
 */
#include <benchmark/benchmark.h>

#include <QFont>
#include <QPainter>
#include <QString>

#include "bench/frame_fixture.h"
#include "gfx/generated_assets.h"
#include "gfx/text_rgb.h"
#include "gfx/text_state.h"

namespace {

constexpr char kAsciiLine[] = "Output 12.000V 1.5000A 18.000W  00:12:34";  // 40 characters

void TextFont2_ours(benchmark::State& state) {
    BenchFrame frame;
    g_AsciiFont = 2;
    g_ForeColor = 0x000000;
    g_BackColor = 0xFFFFFF;
    for (auto _ : state) {
        GfxTextRgb(0, 100, kAsciiLine);
        benchmark::DoNotOptimize(frame.canvas.data());
    }
}

void TextFont5Gbk_ours(benchmark::State& state) {
    BenchFrame frame;
    g_AsciiFont = 5;
    // The mixed line needs both font settings, one for ASCII and one for GBK characters.
    g_GbkFontSize = 5;
    g_ForeColor = 0x000000;
    g_BackColor = 0xFFFFFF;
    for (auto _ : state) {
        GfxTextRgb(0, 100, g_BenchTexts[0]);
        benchmark::DoNotOptimize(frame.canvas.data());
    }
}

// Qt draws the same line with a monospaced face of the same pixel height over a filled band,
// as the opaque renderer paints its cells.
void drawWithQPainter(benchmark::State& state, const QString& text, int pixelHeight) {
    BenchFrame frame;
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(pixelHeight);
    font.setStyleStrategy(QFont::NoAntialias);
    for (auto _ : state) {
        QPainter painter(&frame.image);
        painter.setFont(font);
        // Wipes the text of the pass before, so the cost of painting the background is timed too.
        painter.fillRect(0, 100, BenchFrame::kWidth, pixelHeight, Qt::white);
        painter.setPen(Qt::black);
        // The baseline sits 4 pixels above the band's end to leave room for descenders: with
        // height 16 the band covers rows 100 to 115 and the baseline is at 112.
        painter.drawText(0, 100 + pixelHeight - 4, text);
        benchmark::DoNotOptimize(frame.image.constBits());
    }
}

void TextFont2_qpainter(benchmark::State& state) { drawWithQPainter(state, QString::fromLatin1(kAsciiLine), 16); }

void TextFont5Gbk_qpainter(benchmark::State& state) {
    // Decoded as UTF-8, since Latin-1 would turn each byte of a Chinese character into a separate
    // letter.
    drawWithQPainter(state, QString::fromUtf8("电压 12.00V 电流 1.500A 功率 18.00W 设置"), 24);
}

}  // namespace

// The shared prefix before the slash puts the two variants in one row of the ratio table.
BENCHMARK(TextFont2_ours)->Name("TextFont2/ours");
BENCHMARK(TextFont2_qpainter)->Name("TextFont2/qpainter");
BENCHMARK(TextFont5Gbk_ours)->Name("TextFont5Gbk/ours");
BENCHMARK(TextFont5Gbk_qpainter)->Name("TextFont5Gbk/qpainter");
