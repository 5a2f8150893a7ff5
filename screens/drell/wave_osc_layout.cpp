/*
 * Draws the Wave screen: a plot of the output current with label bands at both sides, a time strip
 * and the set and measured values below. DrellWaveLayout paints it all once; DrellDrawWaveTrace
 * then updates the curve without clearing the plot, by drawing the old line in black, restoring
 * the grid and drawing the new line. This relies on the caller passing the same DrellWaveTrace
 * each time, since it remembers the rows and status last drawn. The label functions repaint one
 * band each after a change of scale.
 */
#include "screens/drell/wave_osc_layout.h"

#include <cstdio>
#include <cstring>

#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/lines_rgb.h"
#include "gfx/round_shapes_rgb.h"
#include "gfx/text_rgb.h"
#include "lcd/panel.h"
#include "lcd/sample_history.h"
#include "lcd/shared_settings.h"
#include "screens/common/text_use.h"
#include "screens/drell/trace_window.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrid = 0x606060;
constexpr COLORREF kRowLight = 0x818080;
constexpr COLORREF kBand = 0x404040;
constexpr COLORREF kTimeStrip = 0x404000;
constexpr COLORREF kBottomStrip = 0x101010;
constexpr COLORREF kLabel = 0xC0C0C0;
constexpr COLORREF kTraceColour = 0x0000FF;
constexpr COLORREF kHeldStatus = 0x00FF00;
constexpr COLORREF kSamplingStatus = 0x0000FF;
constexpr std::uint8_t kLabelFont = 2;
constexpr std::uint8_t kCaptionFont = 4;
constexpr std::uint8_t kGbkSize = 5;
constexpr std::uint8_t kCaptionGbkSize = 12;
// One row above the zero line at 370. The curve is kept off that line because erasing it there
// would leave gaps, of which DrawGrid refills just a few dots.
constexpr std::uint16_t kTraceBase = 369;
constexpr std::uint16_t kTraceTop = 10;
// The labels count from the line under the plot, one grid row up per label.
constexpr std::uint16_t kZeroRow = 370;
constexpr std::uint16_t kGridPixels = 60;
constexpr int kLabelCount = 5;

// Each row belongs to the step of the same index below. Scale 2 steps by 50000 uA, so its labels
// read 50 to 250 in mA; scale 3 steps by 100000 uA and reads 0.1 to 0.5 in A. Texts have at most
// three characters to fit the band, hence "10." without a decimal.
constexpr const char* kCurrentLabels[7][kLabelCount] = {
    {" 50", "100", "150", "200", "250"}, {"10", "20", "30", "40", "50"},      {" 50", "100", "150", "200", "250"},
    {"0.1", "0.2", "0.3", "0.4", "0.5"}, {"0.5", "1.0", "1.5", "2.0", "2.5"}, {"1.0", "2.0", "3.0", "4.0", "5.0"},
    {"2.0", "4.0", "6.0", "8.0", "10."},
};
// uA from one current label to the next, by scale.
constexpr std::uint32_t kCurrentLabelSteps[7] = {50, 10000, 50000, 100000, 500000, 1000000, 2000000};
constexpr const char* kVoltageLabels[3][kLabelCount] = {
    {"1.0", "2.0", "3.0", "4.0", "5.0"}, {"2.0", "4.0", "6.0", "8.0", "10."}, {"5.0", "10.", "15.", "20.", "25."}};

void DrawField(DrellSetField field) { DrellDrawSetField(kWaveSetFields, field); }

// Marks start 40 columns left of their set values: 342 beside 382, and 562 beside 602. The sums
// need the casts because x + 8 is an int, which braces do not narrow to 16 bits.
constexpr DrellKnobMarkPlace KnobMark(std::uint16_t x) {
    return {.recoloured = false,
            .box = {x, 430, 36, 18},
            .lockX = static_cast<std::uint16_t>(x + 8),
            .lockY = 430,
            .lockOrientation = 5,
            .lockBackground = kBand,
            .lockColour = 0x0000FF,
            .knobImage = g_DrellKnobSmall,
            .knobX = x,
            .knobY = 430,
            .knobColour = kWhite,
            .stepX = static_cast<std::uint16_t>(x + 12),
            .stepY = 432,
            .stepColour = kWhite,
            .steps = {"0.1", "0.5"}};
}

// Restores the dots and ticks that erasing a trace wipes, so it runs before each new trace as well
// as in the layout. Lines are 60 apart, matching kGridPixels and the labels: 310 is the first
// label's row, 70 the fifth's.
void DrawGrid() {
    // The plot ends at column 759: a 120th dot and a 60th dash would fall on the voltage band,
    // where the band's labels wipe them and the next trace puts them back.
    for (std::uint16_t row : {70, 130, 250, 310}) {
        for (int j = 0; j < 119; ++j) LcdPlotRgb(static_cast<std::uint16_t>(46 + 6 * j), row, kGrid);
    }
    // The middle line, row 190, has ticks instead of dots, from row 188 to 192.
    for (int j = 0; j < 59; ++j) LcdVLineRgb(static_cast<std::uint16_t>(52 + 12 * j), 188, 5, kGrid);
    for (int i = 0; i <= 10; ++i) {
        // Column 400 is the middle one and gets the cross ticks below instead of dots.
        if (i == 5) continue;
        const auto x = static_cast<std::uint16_t>(100 + 60 * i);
        for (int j = 0; j < 60; ++j) LcdPlotRgb(x, static_cast<std::uint16_t>(16 + 6 * j), kGrid);
    }
    for (int j = 0; j < 30; ++j) LcdHLineRgb(398, static_cast<std::uint16_t>(22 + 12 * j), 5, kGrid);
}

// Fills the band before writing, so labels of another scale do not show through. Label i starts 8
// rows above its grid line: the first at 302 for row 310, the last at 62 for row 70. Taking the
// array by reference lets the compiler check that there are five labels.
void DrawLabelColumn(std::uint16_t bandX, std::uint16_t x, const char* const (&labels)[kLabelCount],
                     const char* unit) {
    LcdFillRgb(bandX, 10, 40, 360, kBand);
    UseText(kLabelFont, kGbkSize, kLabel, kBand);
    for (int i = 0; i < kLabelCount; ++i) GfxTextRgb(x, static_cast<std::uint16_t>(302 - 60 * i), labels[i]);
    GfxTextRgb(x, 350, unit);
}

void DrawTimeLabels() {
    LcdFillRgb(20, 374, 760, 16, kTimeStrip);
    UseText(kLabelFont, kGbkSize, kWhite, kTimeStrip);
    const auto offset = static_cast<std::int32_t>(g_pSampleHistory->browseOffset.load());
    for (int i = 0; i <= 12; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%3.1f", (offset - i + 12) * 0.5);
        const auto n = static_cast<int>(std::strlen(text));
        // Longer texts start further left, 8 columns a character: "6.0" at i = 0 starts at 50 - 24
        // = 26.
        GfxTextRgb(static_cast<std::uint16_t>(50 + 60 * i - 8 * n), 374, text);
    }
}

// Point i stands at column 40 + 6 * i, so each line starts at 34 + 6 * i, the column of the point
// before. The same rows in black erase what they drew in colour.
void DrawTraceLines(const DrellWaveTrace& trace, COLORREF colour) {
    for (std::size_t i = 1; i < kWaveTracePoints; ++i) {
        GfxLineRgb(static_cast<std::uint16_t>(34 + 6 * i), trace.rows[i - 1], static_cast<std::uint16_t>(40 + 6 * i),
                   trace.rows[i], colour);
    }
}

// Redraws the status text only when it changed.
void DrawStatus(DrellWaveTrace& trace) {
    const bool held = g_pSampleHistory->hold != 0;
    const drell::Text status = held ? drell::Text::kBrowsing : drell::Text::kSampling;
    if (trace.status == status) return;
    // The old text is overwritten in black, which wipes it only with the same font, size, position
    // and language as when it was drawn. Without an earlier status there is nothing to wipe.
    if (trace.status) {
        UseText(kCaptionFont, kCaptionGbkSize, kBlack, kBlack);
        GfxTextTransparentRgb(640, 30, drell::TextOf(*trace.status));
    }
    UseText(kCaptionFont, kCaptionGbkSize, held ? kHeldStatus : kSamplingStatus, kBlack);
    GfxTextTransparentRgb(640, 30, drell::TextOf(status));
    trace.status = status;
}

}  // namespace

// The voltage carries its own "V" here, because the layout paints no unit beside it. The current's
// box spans columns 670 to 762 and ends where the first two unit positions begin. The power place
// is left empty as showsPower is off.
const DrellMeasPlace kWaveMeasPlace = {
    .digits = Gfx20x22DigitsRgb,
    .voltageX = 446,
    .voltageY = 415,
    .voltageColour = kWhite,
    .voltageSuffix = "V",
    .currentDigits = Gfx20x22DigitsRgb,
    .currentX = {702, 674, 670},
    .currentY = 415,
    .currentBox = {670, 415, 92, 22},
    .unitChangeWidth = 108,
    .unitAsText = true,
    .unitX = {762, 762, 778},
    .unitY = 415,
    .unitImages = {nullptr, nullptr, nullptr},
    .currentColour = 0xFFFF00,
    .showsPower = false,
    .power = {},
    .snap = true,
    .background = kBottomStrip,
};

// The bar starts at row 450, where the bottom strip ends, and its 30 rows reach the lower edge of
// the screen.
const DrellSoftKeyBar kWaveSoftKeys = {
    .y = 450,
    .height = 30,
    .captionRow = 455,
    .colours = {0x606060, 0x808080, 0xC0C0C0},
    .iconColour = 0xC060FF,
    .iconDx = 7,
    .iconY = 457,
    .paged = true,
    .switchIconY = 455,
    .testerSlot = false,
    .keys = {{},
             {drell::Text::kMainMenu, g_DrellKeyMenu, 0},
             {drell::Text::kCurrentScale, g_DrellKeyScale, 0},
             {drell::Text::kVoltageScale, g_DrellKeyScale, 0},
             {drell::Text::kWavePlayStop, g_DrellKeyPlayStop, 0}},
};

// Set values stand on the two rounded boxes, which have the band colour, and the marks on the
// bottom strip. A value is 36 + 8 + 8 = 52 columns wide, so the voltage runs from 382 to 434,
// inside the box that ends at 442. No clock place is given, and the layout's field list leaves the
// clock out.
const DrellSetFieldPlaces kWaveSetFields = {
    .background = kBand,
    .markBackground = kBottomStrip,
    .setDigits = Gfx12x17DigitsRgb,
    .setMilli4 = false,
    .setWidth = 3 * 12 + 8 + 8,  // "10.0A"
    .setHeight = 17,
    .setVoltageX = 382,
    .setVoltageY = 430,
    .setVoltageColour = 0x00DEDE,
    .setCurrentX = 602,
    .setCurrentY = 430,
    .setCurrentColour = 0xDEDEDE,
    .lowCurrentSetColour = 0x00DEDE,
    .fullColour = true,
    .output = {4, 410, 88, 34},
    .currentMode = {100, 410, 88, 34},
    .protectX = 206,
    .protectY = 402,
    .protectValueX = 200,
    .protectValueY = 430,
    .hasPowerMode = true,
    .powerModeX = 266,
    .powerModeY = 415,
    .powerModeColour = 0x2020C0,
    .knobs = {KnobMark(342), KnobMark(562)},
};

const DrellSetPointScreen kWaveSetPoints = {
    .bar = &kWaveSoftKeys,
    .drawField = DrawField,
    .currentPushBeeps = true,
    .currentTopToast = false,
    .currentFineOnly = false,
    .plainControls = true,
};

// Strips and boxes come first, as the fields and captions are drawn on top of them. The grid is
// drawn here too, so the plot is complete before the first trace.
void DrellWaveLayout() {
    LcdFillRgb(0, 0, 800, 480, kBlack);
    LcdFillRgb(0, 0, 800, 8, 0x606000);
    LcdHLineRgb(0, 8, 800, kGrid);
    LcdHLineRgb(0, 9, 800, kRowLight);
    LcdFillRgb(0, 10, 40, 360, kBand);
    LcdFillRgb(760, 10, 40, 360, kBand);
    LcdHLineRgb(0, 370, 800, kGrid);
    LcdHLineRgb(0, 371, 800, kRowLight);
    LcdFillRgb(0, 372, 800, 28, kTimeStrip);
    LcdFillRgb(0, 400, 800, 50, kBottomStrip);
    GfxRoundRectRgb(336, 400, 106, 50, kBand);
    GfxRoundRectRgb(556, 400, 106, 50, kBand);
    DrellDrawSoftKeys(kWaveSoftKeys, kDrellAllSlots, kDrellKeyNormal);
    for (DrellSetField field :
         {DrellSetField::kSetVoltage, DrellSetField::kSetCurrent, DrellSetField::kOutput, DrellSetField::kProtection,
          DrellSetField::kCurrentMode, DrellSetField::kPowerMode, DrellSetField::kVoltageKnob,
          DrellSetField::kCurrentKnob}) {
        DrawField(field);
    }
    DrawGrid();
    DrellDrawWaveCurrentLabels();
    DrellDrawWaveVoltageLabels();
    // Set again because the label columns have changed the shared text settings.
    UseText(kCaptionFont, kCaptionGbkSize, kWhite, kBand);
    GfxTextRgb(344, 402, drell::TextOf(drell::Text::kWaveVoltageCaption));
    GfxTextRgb(564, 402, drell::TextOf(drell::Text::kWaveCurrentCaption));
    DrawTimeLabels();
}

void DrellDrawWaveCurrentLabels() {
    const std::uint8_t scale = DrellMeterScale();
    // The unit has to match the label table: scale 0 is in uA, 1 and 2 in mA, 3 to 6 in A.
    const char* unit = scale == 0 ? "<uA>" : scale <= 2 ? "<mA>" : "<A>";
    DrawLabelColumn(0, 8, kCurrentLabels[scale], unit);
}

void DrellDrawWaveVoltageLabels() {
    // Writes the limit back, so a scale above 2 is corrected in the shared setting too and the
    // table index stays in range.
    if (g_WaveVoltScale > 2) g_WaveVoltScale = 2;
    DrawLabelColumn(760, 764, kVoltageLabels[g_WaveVoltScale], "<V>");
}

void DrellDrawWaveTrace(DrellWaveTrace& trace) {
    // Has to run before the rows are overwritten, since they are the record of what is on the
    // screen.
    DrawTraceLines(trace, kBlack);
    DrawGrid();
    const std::uint32_t step = kCurrentLabelSteps[DrellMeterScale()];
    std::size_t s = DrellTraceStart(kWaveTracePoints);
    for (std::size_t i = 0; i < kWaveTracePoints; ++i, s = DrellTraceNext(s)) {
        // At scale 3 a sample of 250000 uA rises 250000 * 60 / 100000 = 150 rows to row 220,
        // halfway between the 0.2 line at 250 and the 0.3 line at 190.
        const std::uint16_t row =
            DrellGridTraceRow(g_pSampleHistory->longCurrent[s], step, kGridPixels, kZeroRow, kTraceTop);
        // A zero sample gives row 370 and is held at 369.
        trace.rows[i] = row < kTraceBase ? row : kTraceBase;
    }
    DrawTraceLines(trace, kTraceColour);
    DrawStatus(trace);
}
