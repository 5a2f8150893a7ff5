/*
 * Draws a current chart from a ring of milliamp samples: ground, frame, grid dots and axis labels
 * first, then the trace over them. A trace is removed by drawing it again in the ground colour, so
 * an erase must get the same positions and unchanged samples as the draw it undoes. Text takes its
 * font and colours from globals, which are set before each group of labels.
 */
#include "screens/6240/charger_chart.h"

#include "gfx/lines_rgb.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "gfx/text_rgb.h"
#include "gfx/text_state.h"

namespace {

constexpr COLORREF kGround = 0x202020;
constexpr COLORREF kFrame = 0x808080;
constexpr COLORREF kGridDot = 0xC0C000;
constexpr COLORREF kTrace = 0x0000FF;
constexpr std::uint16_t kWidth = 322;
constexpr std::uint16_t kHeight = 263;
constexpr std::uint16_t kFirstX = 20;
constexpr std::uint16_t kShownSamples = 300;
constexpr std::uint8_t kSmallFont = 0;  // 6 x 12
constexpr std::size_t kTimeLabelCount = 7;
constexpr std::uint16_t kLabelRow = 264;
constexpr std::uint16_t kLabelRowHeight = 12;
constexpr std::uint16_t kLabelRowRightMargin = 150;

// Cyan up to 0.5 A, red above, where the scale steps change.
struct AxisLabel {
    const char* text;
    COLORREF colour;
};

constexpr AxisLabel kAxisLabels[] = {
    {"0.1", 0xFFFF00}, {"0.2", 0xFFFF00}, {"0.3", 0xFFFF00}, {"0.4", 0xFFFF00}, {"0.5", 0xFFFF00}, {"1.0", 0x0000FF},
    {"1.5", 0x0000FF}, {"2.0", 0x0000FF}, {"2.5", 0x0000FF}, {"3.0", 0x0000FF}, {"3.5", 0x0000FF}, {"4.0", 0x0000FF},
};

void UseSmallText(COLORREF fore, COLORREF back) {
    g_AsciiFont = kSmallFont;
    g_ForeColor = fore;
    g_BackColor = back;
}

void DrawGridDots() {
    for (std::uint16_t i = 1; i <= 13; ++i) {
        for (std::uint16_t j = 0; j <= 30; ++j) {
            // Columns 20 to 320 and rows 20 to 260, so each row of dots lies on a labelled step of
            // the scale or on its zero line.
            LcdPlotRgb(static_cast<std::uint16_t>(kFirstX + 10 * j), static_cast<std::uint16_t>(20 * i), kGridDot);
        }
    }
}

// 0.1 A per 20 rows up to 0.5 A, then 0.5 A per 20 rows; 4.5 A and more at the top.
std::uint16_t SampleY(std::uint32_t milliamps) {
    // The two slopes meet without a jump: 499 mA gives row 161 and 500 gives 160. At 4499 mA the
    // row is 1, so the unsigned subtraction stays above zero before the top row takes over.
    if (milliamps <= 499) return static_cast<std::uint16_t>(260 - milliamps / 5);
    if (milliamps <= 4499) return static_cast<std::uint16_t>(160 - (milliamps - 500) / 25);
    return 0;
}

}  // namespace

void DrawChargerChart() {
    LcdFillRgb(0, 0, kWidth, kHeight, kGround);
    LcdHLineRgb(0, kHeight, kWidth + 1, kFrame);
    LcdVLineRgb(kWidth, 0, kHeight + 1, kFrame);
    DrawGridDots();
    // Labels go from the bottom up. 0.1 A lies on row 240, and starting 6 rows higher centres the
    // 12-row font on it; 4.0 A ends at 14, centred on row 20.
    std::uint16_t y = 234;
    for (const AxisLabel& label : kAxisLabels) {
        UseSmallText(label.colour, kGround);
        GfxTextRgb(2, y, label.text);
        y = static_cast<std::uint16_t>(y - 20);
    }
    UseSmallText(0xC8C8C8, kGround);
    GfxTextRgb(0, 0, "(A)");
}

void ClearChargerRing() {
    // Zero samples are still drawn, as a flat line on row 260.
    for (std::uint32_t& sample : g_WaveSamples) sample = 0;
}

void Supply6240DrawChargerWave(std::uint16_t newest, std::uint16_t cursor, bool erase) {
    std::size_t index = WaveStartIndex(newest, cursor, kShownSamples);
    const COLORREF colour = erase ? kGround : kTrace;
    std::uint16_t lastY = SampleY(g_WaveSamples[index]);
    // 300 samples fill columns 20 to 319, joined by 299 lines; the index wraps at the end of the
    // ring.
    for (std::uint16_t x = kFirstX + 1; x < kFirstX + kShownSamples; ++x) {
        index = (index + 1) % kChargerRingSize;
        const std::uint16_t y = SampleY(g_WaveSamples[index]);
        GfxLineRgb(static_cast<std::uint16_t>(x - 1), lastY, x, y, colour);
        lastY = y;
    }
    // The erasing lines also wiped the dots they crossed.
    if (erase) DrawGridDots();
}

void DrawChargerTimeLabels(std::uint16_t cursor, COLORREF ground) {
    UseSmallText(0xFFFFFF, ground);
    for (std::size_t i = 0; i < kTimeLabelCount; ++i) {
        const ChartTimeLabel label = ChartTimeLabelOf(cursor, i, kTimeLabelCount);
        GfxTextRgb(label.x, kLabelRow, label.text.data());
    }
}

void ClearChargerTimeLabels(COLORREF ground) {
    // Starts at column 2 and stops 150 columns short of the right edge, leaving that part of the
    // row untouched.
    LcdFillRgb(2, kLabelRow, static_cast<std::uint16_t>(g_LcdWidth - kLabelRowRightMargin - 2), kLabelRowHeight,
               ground);
}
