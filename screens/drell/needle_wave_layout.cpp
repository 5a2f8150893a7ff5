/*
 * Paints the fixed parts of the Needle/Wave screen and holds the coordinate tables from which the
 * shared Drell routines draw its changing readouts. DrellNeedleWaveLayout paints the whole screen,
 * background first, then the panels, then what lies on them. The meter face, the axes and the
 * trace can be redrawn alone afterwards. All three follow DrellMeterScale, so a change of scale
 * needs the face and the axes drawn again. The trace is erased by overdrawing its previous rows,
 * so the caller has to keep the same row array between calls.
 */
#include "screens/drell/needle_wave_layout.h"

#include <cstdio>
#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/lines_rgb.h"
#include "gfx/round_shapes_rgb.h"
#include "gfx/text_rgb.h"
#include "lcd/panel.h"
#include "lcd/sample_history.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/text_use.h"
#include "screens/drell/texts.h"
#include "screens/drell/trace_window.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kMeterPanel = 0x204040;
constexpr COLORREF kSetPanel = 0x301830;
constexpr COLORREF kPortPanel = 0x404000;
constexpr COLORREF kTesterPanel = 0x808040;
constexpr COLORREF kReadoutBox = 0x201020;
constexpr COLORREF kTracePanel = 0x404040;
constexpr COLORREF kGridDot = 0xC0C0C0;
constexpr COLORREF kTraceColour = 0x0000FF;
constexpr COLORREF kPortPicture = 0x227D9B;
constexpr std::uint16_t kTraceBase = 420;
constexpr std::uint16_t kTraceTop = 186;
constexpr int kLabelCount = 11;
constexpr int kDialLabels = 5;

struct LabelPlace {
    std::uint16_t x;
    std::uint16_t y;
};

struct DialScale {
    const std::uint8_t* labels[kDialLabels];
    LabelPlace places[kDialLabels];
};

// The scale indexes the table unchecked, so it must be 0 to 6. Scales 0 and 3 share the numbers
// 100 to 500 and differ only in the unit DrellDrawMeterFace picks. The places vary from scale to
// scale because the label pictures do.
const DialScale& DialOf(std::uint8_t scale) {
    static const DialScale kHundreds = {
        {g_SupplyScaleLabel_100, g_SupplyScaleLabel_200, g_SupplyScaleLabel_300, g_SupplyScaleLabel_400,
         g_SupplyScaleLabel_500},
        {{65, 35}, {138, 12}, {218, 12}, {294, 32}, {360, 78}}};
    static const DialScale kScales[] = {
        kHundreds,
        {{g_SupplyScaleLabel_10, g_SupplyScaleLabel_20, g_SupplyScaleLabel_30, g_SupplyScaleLabel_40,
          g_SupplyScaleLabel_50},
         {{70, 38}, {144, 14}, {224, 14}, {300, 36}, {360, 80}}},
        {{g_SupplyScaleLabel_50, g_SupplyScaleLabel_100, g_SupplyScaleLabel_150, g_SupplyScaleLabel_200,
          g_SupplyScaleLabel_250},
         {{68, 36}, {140, 13}, {220, 13}, {296, 32}, {360, 78}}},
        kHundreds,
        {{g_SupplyScaleLabel_0p5, g_SupplyScaleLabel_1p0, g_SupplyScaleLabel_1p5, g_SupplyScaleLabel_2p0,
          g_SupplyScaleLabel_2p5},
         {{70, 36}, {150, 14}, {224, 14}, {304, 34}, {356, 76}}},
        {{g_SupplyScaleLabel_1, g_SupplyScaleLabel_2, g_SupplyScaleLabel_3, g_SupplyScaleLabel_4,
          g_SupplyScaleLabel_5},
         {{75, 40}, {139, 12}, {229, 12}, {301, 36}, {366, 82}}},
        {{g_SupplyScaleLabel_2, g_SupplyScaleLabel_4, g_SupplyScaleLabel_6, g_SupplyScaleLabel_8,
          g_SupplyScaleLabel_10},
         {{73, 38}, {148, 12}, {229, 12}, {306, 34}, {362, 78}}},
    };
    return kScales[scale];
}

// One row per meter scale, listed from the bottom label upwards. The unit is the one
// DrellDrawWaveAxes writes, which is amps from scale 3 on: that scale reads 0.1 to 1.1 A here
// while its dial is marked in mA. No label is longer than three characters, hence "10." for ten.
constexpr const char* kCurrentLabels[7][kLabelCount] = {
    {"20", "40", "60", "80", "100", "120", "140", "160", "180", "200", "220"},
    {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.", "11."},
    {"20", "40", "60", "80", "100", "120", "140", "160", "180", "200", "220"},
    {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.1"},
    {"0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.2"},
    {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5"},
    {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.", "11."},
};
constexpr const char* kVoltageLabels[2][kLabelCount] = {
    {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.", "11."},
    {"2.0", "4.0", "6.0", "8.0", "10.", "12.", "14.", "16.", "18.", "20.", "22."},
};

// Binds this screen's places, so that kNeedleWaveSetPoints can hand out a drawing function that
// takes the field alone.
void DrawField(DrellSetField field) { DrellDrawSetField(kNeedleWaveSetFields, field); }

// The lock and the knob with its step text share one box, the knob and the step starting 8 rows
// below its top. Only y differs between the two marks, and it equals the row of the set value each
// belongs to.
constexpr DrellKnobMarkPlace KnobMark(std::uint16_t y) {
    return {.recoloured = false,
            .box = {471, y, 34, 30},
            .lockX = 475,
            .lockY = y,
            .lockOrientation = 0,
            .lockBackground = kSetPanel,
            .lockColour = 0x00FFFF,
            .knobImage = g_DrellKnobSmall,
            .knobX = 471,
            .knobY = static_cast<std::uint16_t>(y + 8),
            .knobColour = kWhite,
            .stepX = 481,
            .stepY = static_cast<std::uint16_t>(y + 8),
            .stepColour = kWhite,
            .steps = {"0.1", "0.5"}};
}

// Dots run from x 28 to 603 and from row 200 to 420. The trace begins at the same x 28 and has one
// pixel column per sample, so neighbouring dots are 25 samples apart.
void DrawGrid() {
    for (int j = 0; j < 12; ++j) {
        for (int k = 0; k < 24; ++k) {
            LcdPlotRgb(static_cast<std::uint16_t>(28 + 25 * k), static_cast<std::uint16_t>(200 + 20 * j), kGridDot);
        }
    }
}

// The column is cleared first because the labels of another scale may stand there. The cleared
// rows end at 405, which leaves the unit at row 412 alone. Label i starts 6 rows above the grid
// row 400 - 20 * i, so the bottom grid row, 420, has no label.
void DrawLabels(std::uint16_t x, const char* const (&labels)[kLabelCount]) {
    LcdFillRgb(x, 186, 18, 220, kTracePanel);
    UseText(0, 5, kWhite, kTracePanel);
    for (int i = 0; i < kLabelCount; ++i) GfxTextRgb(x, static_cast<std::uint16_t>(394 - 20 * i), labels[i]);
}

// Sample k sits at x 28 + k, so 575 points span x 28 to 602 in 574 segments. Drawing the same rows
// in the panel colour covers exactly the pixels an earlier call coloured.
void DrawTraceLines(const DrellNeedleWaveTrace& rows, COLORREF colour) {
    for (std::size_t k = 1; k < kNeedleWaveTracePoints; ++k) {
        GfxLineRgb(static_cast<std::uint16_t>(27 + k), rows[k - 1], static_cast<std::uint16_t>(28 + k), rows[k],
                   colour);
    }
}

// Grey fading from 0xC0C0C0 in the middle of the port panel to either side.
void DrawPortSeparator(std::uint16_t row) {
    for (int i = 0; i < 70; ++i) {
        // The same level goes into all three colour bytes, from 192 in the middle down to 123 at i
        // = 69. The line spans x 652 to 790 and so stays inside the port panel.
        const auto grey = static_cast<COLORREF>(192 - i);
        const COLORREF colour = grey | grey << 8 | grey << 16;
        LcdPlotRgb(static_cast<std::uint16_t>(721 - i), row, colour);
        LcdPlotRgb(static_cast<std::uint16_t>(721 + i), row, colour);
    }
}

}  // namespace

// Shared by the screen's tick chain and, through kNeedleWaveSetFields.tester, by the drawing of
// the set fields. It outlives a visit to the screen, so the screen resets it on entry.
DrellTesterState g_NeedleWaveTester;

// The power box is four 28 pixel digits and a 12 pixel point wide, 124 in all. From x 635 it ends
// at 758, just short of the W that the layout paints once at 761; a wider box would wipe that unit
// away.
const DrellMeasPlace kNeedleWaveMeasPlace = {
    .digits = Gfx28x30DigitsRgb,
    .voltageX = 635,
    .voltageY = 20,
    .voltageColour = kWhite,
    .voltageSuffix = nullptr,
    .currentDigits = Gfx28x30DigitsRgb,
    .currentX = {659, 609, 609},
    .currentY = 70,
    .currentBox = {609, 66, 132, 38},
    .unitChangeWidth = 156,
    .unitAsText = true,
    .unitX = {741, 741, 765},
    .unitY = 70,
    .unitImages = {nullptr, nullptr, nullptr},
    .currentColour = 0xFFFF00,
    .showsPower = true,
    .power = {635, 120, 4 * 28 + 12, 30},
    .snap = true,
    .background = kReadoutBox,
};

// A field clears 68 x 16 pixels before it is written, so the rows must keep clear of the
// separators at 248 and 312. The first port's power ends at row 245 and the second's at 307.
const DrellPortPlaces kNeedleWavePortPlaces = {
    {718, 190, 210, 230, kPortPanel}, {718, 252, 272, 292, kPortPanel}, {718, 314, 334, 354, kPortPanel}};

// The value box ends at x 773, right before the unit at 774, so clearing the value leaves the unit
// standing.
const DrellTesterPlace kNeedleWaveTesterPlace = {
    .unitX = 774,
    .unitY = 406,
    .valueBox = {680, 398, 94, 40},
    .overloadBox = {674, 398, 98, 40},
    .overloadX = 690,
    .overloadY = 398,
    .background = kTesterPanel,
};

// The order of the keys is tied to ServeKey in the screen, which lights slot 2 for the scale key
// and slot 3 for play/stop. The outer two slots have no fixed caption.
const DrellSoftKeyBar kNeedleWaveSoftKeys = {
    .y = 448,
    .height = 32,
    .captionRow = 451,
    .colours = {0xC0673F, 0x67C03F, 0x4067C0},
    .iconColour = 0x0000FF,
    .iconDx = 12,
    .iconY = 456,
    .paged = true,
    .switchIconY = 456,
    .testerSlot = true,
    .keys = {{},
             {drell::Text::kMainMenu, g_DrellKeyMenu, 0},
             {drell::Text::kScale, g_DrellKeyScale, 0},
             {drell::Text::kPlayStop, g_DrellKeyPlayStop, 0},
             {}},
};

// A set value is 86 pixels wide, three digits, the point and the unit, so from x 511 it ends at
// 596, clear of the readout boxes that begin at 603.
const DrellSetFieldPlaces kNeedleWaveSetFields = {
    .background = kSetPanel,
    .markBackground = kSetPanel,
    .setDigits = Gfx20x29DigitsRgb,
    .setMilli4 = false,
    .setWidth = 3 * 20 + 12 + 14,  // "10.0A"
    .setHeight = 29,
    .setVoltageX = 511,
    .setVoltageY = 20,
    .setCurrentX = 511,
    .setCurrentY = 70,
    .setCurrentColour = 0xC0C0C0,
    .lowCurrentSetColour = 0x00C0C0,
    .fullColour = false,
    .output = {423, 132, 80, 38},
    .currentMode = {515, 134, 80, 34},
    .protectX = 421,
    .protectY = 106,
    .protectValueX = 495,
    .protectValueY = 108,
    .hasTesterMode = true,
    .testerX = 646,
    .testerY = 392,
    .testerColour = kPortPanel,
    .testerBackground = kTesterPanel,
    .tester = &g_NeedleWaveTester,
    .knobs = {KnobMark(20), KnobMark(70)},
};

const DrellSetPointScreen kNeedleWaveSetPoints = {
    .bar = &kNeedleWaveSoftKeys,
    .drawField = DrawField,
    .currentPushBeeps = false,
    .currentTopToast = true,
    .currentFineOnly = false,
    .plainControls = false,
};

// The white fill also wipes the needle, so a caller that keeps needle state must forget it before
// the needle is next moved, as NextScale does. The fill ends at row 169, the limit row of the
// needle's style.
void DrellDrawMeterFace() {
    const std::uint8_t scale = DrellMeterScale();
    LcdFillRgb(12, 10, 388, 160, kWhite);
    GfxAlphaMaskRgb(274, 150, g_SupplyTMark, kBlack, 0);
    GfxAlphaIconRgb(20, 145, g_PowerMode == 0 ? g_SupplyModeCv : g_SupplyModeCc, kBlack, kWhite, 0);
    // The dial changes to amps at scale 4, the trace axis already at scale 3; the two choices are
    // separate and each must match its own label table.
    const std::uint8_t* unit = scale == 0   ? g_DrellDialMicroAmps
                               : scale <= 3 ? g_SupplyMeterUnitMilliAmps
                                            : g_SupplyMeterUnitAmps;
    GfxAlphaIconRgb(182, 90, unit, kBlack, kWhite, 0);
    LcdFillRgb(182, 110, 24, 4, kBlack);
    GfxAlphaMaskRgb(24, 30, g_DrellSmallDial, kBlack, 0);
    GfxAlphaMaskRgb(14, 86, g_DrellSmallDialInner, kBlack, 0);
    const DialScale& dial = DialOf(scale);
    for (int j = 0; j < kDialLabels; ++j) GfxAlphaMaskRgb(dial.places[j].x, dial.places[j].y, dial.labels[j], kBlack, 0);
}

// The frame has to come first, since its fill covers the grid, both label columns, the trace and
// the time labels. A caller that asks for the frame therefore needs the other flags too, and
// DrellDrawTimeAxis after it.
void DrellDrawWaveAxes(unsigned flags) {
    const std::uint8_t scale = DrellMeterScale();
    if ((flags & kDrellAxesFrame) != 0) {
        // The rounded edge blends with what lies under it, so a redrawn frame starts on black.
        LcdFillRgb(0, 182, 640, 264, kBlack);
        GfxRoundRectRgb(0, 182, 640, 264, kTracePanel);
        LcdFillRgb(4, 412, 16, 16, kTracePanel);
        UseText(2, 5, kWhite, kTracePanel);
        if (scale == 0) {
            GfxTextRgb(4, 412, "uA");
        } else if (scale <= 2) {
            GfxTextRgb(4, 412, "mA");
        } else {
            GfxTextRgb(8, 412, "A");
        }
        GfxTextRgb(618, 412, "V");
    }
    if ((flags & kDrellAxesGrid) != 0) DrawGrid();
    if ((flags & kDrellAxesCurrent) != 0) DrawLabels(5, kCurrentLabels[scale]);
    // The voltage labels have no scale of their own: current scales 0 to 2 take the axis up to 11
    // V, the higher ones the axis up to 22 V.
    if ((flags & kDrellAxesVoltage) != 0) DrawLabels(615, kVoltageLabels[scale <= 2 ? 0 : 1]);
}

// The strip is cleared first, as a new label may be shorter than the one it replaces.
void DrellDrawTimeAxis() {
    LcdFillRgb(40, 426, 580, 12, kTracePanel);
    UseText(0, 5, kWhite, kTracePanel);
    const auto offset = static_cast<std::int32_t>(g_pSampleHistory->browseOffset.load());
    for (int i = 0; i < 12; ++i) {
        // The rightmost label is the browse offset itself and each one to the left is one more:
        // offset 0 gives -11 to 0, offset 3 gives -14 to -3.
        const std::int32_t a = offset - i + 11;
        char text[16];
        // The minus sign is part of the format because a counts backwards as a positive number;
        // zero is written without it.
        std::snprintf(text, sizeof text, a == 0 ? "%d" : "-%d", a);
        const auto n = static_cast<int>(std::strlen(text));
        // Moving left by 3 pixels per character centres the text on its tick: "-11" starts at 45
        // for the tick at 54.
        GfxTextRgb(static_cast<std::uint16_t>(54 + 50 * i - 3 * n), 426, text);
    }
}

// On entry rows must hold the trace now on the screen, and on return it holds the new one. Erasing
// takes the grid dots under the old line with it, so the grid comes back before the new line is
// drawn on top. The old rows must be erased before the loop overwrites them.
void DrellDrawNeedleWaveTrace(DrellNeedleWaveTrace& rows) {
    DrawTraceLines(rows, kTracePanel);
    DrawGrid();
    const std::uint32_t divisor = DrellTraceDivisor(DrellMeterScale());
    std::size_t s = DrellTraceStart(kNeedleWaveTracePoints);
    for (std::size_t k = 0; k < kNeedleWaveTracePoints; ++k, s = DrellTraceNext(s)) {
        rows[k] = DrellTraceRow(g_pSampleHistory->longCurrent[s], divisor, kTraceBase, kTraceTop);
    }
    DrawTraceLines(rows, kTraceColour);
}

void DrellNeedleWaveLayout() {
    LcdFillRgb(0, 0, 800, 480, kBlack);
    GfxRoundRectRgb(0, 0, 413, 180, kMeterPanel);
    DrellDrawMeterFace();
    GfxRoundRectRgb(415, 0, 385, 180, kSetPanel);
    GfxRoundRectRgb(642, 182, 158, 194, kPortPanel);
    GfxRoundRectRgb(642, 378, 158, 68, kTesterPanel);
    // The boxes start 6 rows above the readouts at 20, 70 and 120. Their units V and W are painted
    // here once; the current's unit is left to the readout, since it can change.
    for (std::uint16_t y : {14, 64, 114}) GfxRoundRectRgb(603, y, 190, 42, kReadoutBox);
    GfxAlphaIconRgb(761, 20, g_Unit24_V, kWhite, kReadoutBox, 0);
    GfxAlphaIconRgb(761, 120, g_Unit24_W, kWhite, kReadoutBox, 0);
    DrellDrawSoftKeys(kNeedleWaveSoftKeys, kDrellAllSlots, kDrellKeyNormal);
    // These fields paint onto the set and tester panels, so they follow the panel fills above.
    for (DrellSetField field :
         {DrellSetField::kSetVoltage, DrellSetField::kSetCurrent, DrellSetField::kOutput, DrellSetField::kProtection,
          DrellSetField::kCurrentMode, DrellSetField::kTesterMode, DrellSetField::kVoltageKnob,
          DrellSetField::kCurrentKnob}) {
        DrawField(field);
    }
    GfxAlphaIconRgb(654, 192, g_SupplyPortUsbA, kPortPicture, kPortPanel, 0);
    GfxAlphaIconRgb(654, 256, g_SupplyPortUsbC, kPortPicture, kPortPanel, 0);
    GfxAlphaIconRgb(654, 316, g_SupplyPortUsbC, kPortPicture, kPortPanel, 0);
    DrellDrawWaveAxes(kDrellAxesAll);
    DrellDrawTimeAxis();
    DrawPortSeparator(248);
    DrawPortSeparator(312);
    UseText(5, 16, kWhite, kSetPanel);
    GfxTextRgb(419, 20, drell::TextOf(drell::Text::kNeedleWaveVoltageCaption));
    GfxTextRgb(419, 70, drell::TextOf(drell::Text::kNeedleWaveCurrentCaption));
    // The readouts have not run on this screen yet, so no port counts as active until
    // DrellPortReadouts sets the marks from the currents.
    for (auto& active : g_PortActive) active = 0;
}
