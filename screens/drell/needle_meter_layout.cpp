/*
 * Draws the needle meter screen's fixed picture and holds the tables that tell the shared Drell
 * code where its changing values go. The layout paints panels first, then the dial, the captions
 * and strip, and the set fields on top of them. The dial can also be drawn alone, which the screen
 * does when the scale changes; its labels and unit both come from the current scale. The place
 * tables repeat the coordinates and colours of the painted panels, so a panel that moves or
 * changes colour needs its table changed as well.
 */
#include "screens/drell/needle_meter_layout.h"

#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/bmp_image.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/round_shapes_rgb.h"
#include "gfx/text_rgb.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/text_use.h"
#include "screens/drell/needle_picture.h"
#include "screens/drell/texts.h"
#include "screens/drell/trace_window.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kFrame = 0xC0C0C0;
constexpr COLORREF kQcPanel = 0x404080;
constexpr COLORREF kPd1Panel = 0x408040;
constexpr COLORREF kPd2Panel = 0x804040;
constexpr COLORREF kTesterPanel = 0x808040;
constexpr COLORREF kBottom = 0x200020;
constexpr COLORREF kSetStrip = 0x606060;
constexpr COLORREF kMark = 0x202020;
constexpr COLORREF kSetValue = 0xDEDEDE;
constexpr std::uint8_t kFont = 5;
constexpr std::uint8_t kGbkSize = 16;
constexpr int kDialLabels = 5;

struct Anchor {
    std::uint16_t x;
    std::uint16_t y;
};
// x is the middle of a label and y its top; the zero label stands apart, as it is the same on
// every scale.
constexpr Anchor kLabelAnchors[kDialLabels] = {{120, 44}, {250, 5}, {386, 5}, {516, 44}, {614, 120}};

// One row for each scale, in the order DrawUnit splits them: row 0 in uA, rows 1 to 3 in mA, rows
// 4 to 6 in A. The space in " 10" counts as a character, so its digits stand 6 pixels further
// right than centring the bare number would put them.
constexpr const char* kDialLabelTexts[7][kDialLabels] = {
    {"100", "200", "300", "400", "500"}, {"10", "20", "30", "40", "50"},      {"50", "100", "150", "200", "250"},
    {"100", "200", "300", "400", "500"}, {"0.5", "1.0", "1.5", "2.0", "2.5"}, {"1", "2", "3", "4", "5"},
    {"2", "4", "6", "8", " 10"},
};

// Binds this screen's places, so the shared key code can redraw a field knowing just which one it
// is.
void DrawField(DrellSetField field) { DrellDrawSetField(kNeedleMeterSetFields, field); }

// Lock, knob and step text share one 50 x 16 box at the given x, so the two knobs differ only in x
// and step texts.
constexpr DrellKnobMarkPlace KnobMark(std::uint16_t x, const char* fine, const char* coarse) {
    return {.recoloured = false,
            .box = {x, 356, 50, 16},
            .lockX = static_cast<std::uint16_t>(x + 16),
            .lockY = 356,
            .lockOrientation = 5,
            .lockBackground = kSetStrip,
            .lockColour = 0x0000FF,
            .knobImage = g_DrellKnobSmall,
            .knobX = x,
            .knobY = 356,
            .knobColour = kWhite,
            .stepX = static_cast<std::uint16_t>(x + 18),
            .stepY = 356,
            .stepColour = 0xC0C0C0,
            .steps = {fine, coarse}};
}

void DrawUnit(std::uint8_t scale) {
    // Up to scale 3 the prefix and the A fill 296 to 344 side by side. A lone A is centred at 308,
    // so the whole width is cleared first, or parts of an earlier prefix would stay beside it.
    if (scale <= 3) {
        GfxAlphaIconRgb(296, 180, scale == 0 ? g_Unit24_u : g_Unit24_m, kBlack, kWhite, 0);
        GfxAlphaIconRgb(320, 180, g_Unit24_A, kBlack, kWhite, 0);
    } else {
        LcdFillRgb(296, 180, 48, 30, kWhite);
        GfxAlphaIconRgb(308, 180, g_Unit24_A, kBlack, kWhite, 0);
    }
    LcdFillRgb(296, 210, 48, 4, kBlack);
}

void DrawAccuracyMark() {
    UseText(kFont, kGbkSize, kBlack, kWhite);
    GfxTextRgb(500, 270, "1.5");
    // The two bars form an upright on a base line, between the figure and the DC mark.
    LcdFillRgb(545, 272, 4, 20, kMark);
    LcdFillRgb(538, 290, 17, 4, kMark);
    GfxAlphaMaskRgb(560, 270, g_DrellDialDcMark, kBlack, 0);
    GfxTextRgb(590, 270, "A");
}

// Made and released at once: the screen never draws it.
void ScaleNeedlePicture() {
    const BMP_IMAGE* picture = DrellNeedlePicture();
    // Without a picture there is nothing to scale, and the screen goes on.
    if (picture != nullptr) ScaleBmpImage(*picture, 1.5, 1.5);
}

}  // namespace

// Shared by the tester readout and the tester mode field, which reaches it through
// kNeedleMeterSetFields; the screen resets it on entry.
DrellTesterState g_NeedleMeterTester;

// The current box ends at 268 + 238 = 506, just where the layout draws the fixed A, so clearing it
// never harms that letter. The A range has no prefix image for the same reason. The power box is 4
// * 40 + 12 = 172 wide and ends at 748, before the W at 760.
const DrellMeasPlace kNeedleMeterMeasPlace = {
    .digits = Gfx40x45DigitsRgb,
    .voltageX = 20,
    .voltageY = 388,
    .voltageColour = 0x00FFFF,
    .voltageSuffix = nullptr,
    .currentDigits = Gfx40x45DigitsRgb,
    .currentX = {336, 284, 280},
    .currentY = 388,
    .currentBox = {268, 380, 238, 53},
    .unitChangeWidth = 0,
    .unitAsText = false,
    .unitX = {484, 484, 484},
    .unitY = 386,
    .unitImages = {g_DrellUnitMicro, g_DrellUnitMilli, nullptr},
    .currentColour = 0x00FFFF,
    .showsPower = true,
    .power = {576, 388, 4 * 40 + 12, 45},
    .snap = false,
    .background = kBottom,
};

// Each row is the one above moved down by 80, the height of a port panel, and its background is
// the colour the layout gives that panel.
const DrellPortPlaces kNeedleMeterPortPlaces = {
    {726, 8, 31, 54, kQcPanel}, {726, 88, 111, 134, kPd1Panel}, {726, 168, 191, 214, kPd2Panel}};

// Both boxes end at 772, where the unit starts; the overload box begins 6 pixels further left than
// the value's.
const DrellTesterPlace kNeedleMeterTesterPlace = {
    .unitX = 772,
    .unitY = 268,
    .valueBox = {678, 260, 94, 40},
    .overloadBox = {672, 260, 100, 40},
    .overloadX = 688,
    .overloadY = 260,
    .background = kTesterPanel,
};

// Slots count from 0, so the menu in slot 1 is F2 and the scale in slot 2 is F3, as the screen's
// key handling expects.
const DrellSoftKeyBar kNeedleMeterSoftKeys = DrellPagedSoftKeys(true, {{}, {drell::Text::kMainMenu, g_DrellKeyMenu, 0}, {drell::Text::kScale, g_DrellKeyScale, 0}, {}, {}});

// The set values are 3 * 20 + 12 + 14 = 86 wide: the voltage ends at 576, before the current
// caption at 610, and the current at 786, inside the strip that ends at 794. The knob marks stand
// at the same x as the two captions, 400 and 610.
const DrellSetFieldPlaces kNeedleMeterSetFields = {
    .background = kSetStrip,
    .markBackground = kSetStrip,
    .setDigits = Gfx20x29DigitsRgb,
    .setMilli4 = false,
    .setWidth = 3 * 20 + 12 + 14,  // "10.0A"
    .setHeight = 29,
    .setVoltageX = 490,
    .setVoltageY = 334,
    .setVoltageColour = kSetValue,
    .setCurrentX = 700,
    .setCurrentY = 334,
    .setCurrentColour = kSetValue,
    .lowCurrentSetColour = 0x00FFFF,
    .fullColour = false,
    .output = {12, 332, 80, 38},
    .currentMode = {100, 332, 80, 34},
    .protectX = 270,
    .protectY = 340,
    .protectValueX = 320,
    .protectValueY = 340,
    .hasPowerMode = true,
    .powerModeX = 200,
    .powerModeY = 340,
    .powerModeColour = kWhite,
    .hasTesterMode = true,
    .testerX = 644,
    .testerY = 254,
    .testerColour = 0x4040FF,
    .testerBackground = kTesterPanel,
    .tester = &g_NeedleMeterTester,
    .knobs = {KnobMark(400, "0.1V", "0.5V"), KnobMark(610, "0.1A", "0.5A")},
    .hasClock = true,
    .clockX = 500,
    .clockY = 7,
    .clockBackground = kWhite,
    .clockColour = kMark,
};

const DrellSetPointScreen kNeedleMeterSetPoints = {
    .bar = &kNeedleMeterSoftKeys,
    .drawField = DrawField,
    .currentPushBeeps = true,
    .currentTopToast = false,
    .currentFineOnly = false,
    .plainControls = false,
};

// The white fill also wipes the needle, so a caller that redraws the dial must drop the needle's
// saved pixels first and draw it again afterwards.
void DrellDrawBigDial() {
    const std::uint8_t scale = DrellMeterScale();
    LcdFillRgb(5, 5, 630, 310, kWhite);
    GfxAlphaMaskRgb(17, 30, g_DrellBigDial, kBlack, 0);
    GfxAlphaIconRgb(596, 5, g_BeepOn != 0 ? g_SupplyBuzzerOn : g_SupplyBuzzerOff, kBlack, kWhite, 0);
    UseText(kFont, kGbkSize, kBlack, kWhite);
    GfxTextRgb(10, 120, "0");
    for (int j = 0; j < kDialLabels; ++j) {
        const Anchor a = kLabelAnchors[j];
        const char* text = kDialLabelTexts[scale][j];
        LcdFillRgb(static_cast<std::uint16_t>(a.x - 18), a.y, 36, 24, kWhite);
        const auto n = static_cast<std::uint16_t>(std::strlen(text));
        // Half of a 12-pixel character for each one in the label: "100" at anchor 120 starts at
        // 102.
        GfxTextRgb(static_cast<std::uint16_t>(a.x - 6 * n), a.y, text);
    }
    DrawUnit(scale);
    DrawAccuracyMark();
}

void DrellNeedleMeterLayout() {
    LcdFillRgb(0, 0, 800, 480, kBlack);
    GfxRoundRectRgb(0, 0, 640, 320, kFrame);
    GfxRoundRectRgb(640, 0, 160, 80, kQcPanel);
    GfxRoundRectRgb(640, 80, 160, 80, kPd1Panel);
    GfxRoundRectRgb(640, 160, 160, 80, kPd2Panel);
    GfxRoundRectRgb(640, 240, 160, 80, kTesterPanel);
    GfxRoundRectRgb(0, 320, 800, 118, kBottom);
    DrellDrawSoftKeys(kNeedleMeterSoftKeys, kDrellAllSlots, kDrellKeyNormal);
    // The dial goes before the set fields, because the clock at 500, 7 lies on its white area and
    // would be wiped by it.
    DrellDrawBigDial();
    GfxAlphaIconRgb(200, 386, g_Unit24_V, kWhite, kBottom, 0);
    GfxAlphaIconRgb(506, 386, g_Unit24_A, kWhite, kBottom, 0);
    GfxAlphaIconRgb(760, 386, g_Unit24_W, kWhite, kBottom, 0);
    UseText(kFont, kGbkSize, kWhite, kQcPanel);
    GfxTextRgb(652, 4, "QC3.0");
    UseText(kFont, kGbkSize, kWhite, kPd1Panel);
    GfxTextRgb(652, 84, "PD4.0");
    UseText(kFont, kGbkSize, kWhite, kPd2Panel);
    GfxTextRgb(652, 164, "PD3.0");
    GfxRoundRectRgb(6, 326, 788, 50, kSetStrip);
    UseText(kFont, kGbkSize, 0xC0C0C0, kSetStrip);
    GfxTextRgb(400, 330, drell::TextOf(drell::Text::kDigitalVoltageCaption));
    GfxTextRgb(610, 330, drell::TextOf(drell::Text::kDigitalCurrentCaption));
    // The port panels have just been painted empty, so the activity flags start again from zero
    // with them.
    for (auto& active : g_PortActive) active = 0;
    // Drawn last, since these fields lie on the strip, the tester panel and the dial painted
    // above.
    for (DrellSetField field :
         {DrellSetField::kSetVoltage, DrellSetField::kSetCurrent, DrellSetField::kOutput, DrellSetField::kProtection,
          DrellSetField::kCurrentMode, DrellSetField::kPowerMode, DrellSetField::kTesterMode, DrellSetField::kClock,
          DrellSetField::kVoltageKnob, DrellSetField::kCurrentKnob}) {
        DrawField(field);
    }
    ScaleNeedlePicture();
}
