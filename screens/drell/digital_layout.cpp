/*
 * Holds the coordinate and colour tables of the Digital screen and paints its fixed picture. The
 * tables tell the shared drawing and key code where things go, while DrellDigitalLayout paints
 * from the back forward: black, panels, boxes and icons, then set fields and soft keys. Readouts
 * later draw on top of these panels, so a table's background colour has to match the panel painted
 * beneath it. Set fields are drawn through DrawField both by the layout and through the pointer in
 * kDigitalSetPoints, so both use the same places.
 */
#include "screens/drell/digital_layout.h"

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/round_shapes_rgb.h"
#include "gfx/text_rgb.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/text_use.h"
#include "screens/drell/texts.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kTitleBar = 0x804040;
constexpr COLORREF kLeftPanel = 0x404040;
constexpr COLORREF kRightPanel = 0x400040;
constexpr COLORREF kSetBox = 0x202020;
constexpr COLORREF kQcPanel = 0x808040;
constexpr COLORREF kPd1Panel = 0x784840;
constexpr COLORREF kPd2Panel = 0x784078;
constexpr COLORREF kTesterPanel = 0x306060;
constexpr COLORREF kPortPicture = 0x22C037;
constexpr COLORREF kCaption = 0xC0C0C0;
constexpr COLORREF kSpeaker = 0xDFDFDF;
constexpr COLORREF kMeasColour = 0x00FFFF;

// The knob picture beside a set value, recoloured while locked, with its step text below.
constexpr DrellKnobMarkPlace DigitalKnobMark(std::uint16_t y, const char* fine, const char* coarse) {
    // The step text sits 34 pixels below the top of the knob: y 74 gives 108 and y 174 gives 208.
    // The sum is an int, so it needs the cast to go into a 16-bit member inside braces.
    return {.recoloured = true,
            .lockColour = 0x404080,
            .knobImage = g_SupplyKnob,
            .knobX = 16,
            .knobY = y,
            .knobColour = 0xC0C0C0,
            .stepX = 54,
            .stepY = static_cast<std::uint16_t>(y + 34),
            .stepColour = kWhite,
            .steps = {fine, coarse}};
}

// Binds the field table, leaving the one-argument form that kDigitalSetPoints stores as a pointer.
// The table is defined further down and is known here by its extern declaration.
void DrawField(DrellSetField field) { DrellDrawSetField(kDigitalSetFields, field); }

void DrawTitleBar() {
    GfxAlphaIconRgb(750, 5, g_BeepOn != 0 ? g_SupplyBuzzerOn : g_SupplyBuzzerOff, kSpeaker, kTitleBar, 0);
    // The mark also needs two device status words that nothing here reports, so it stays white.
    GfxAlphaIconRgb(8, 9, g_SupplyTMark, kWhite, kTitleBar, 0);
    // GfxTextRgb is given neither font nor colours, so UseText has to set them just before it.
    UseText(4, 12, kWhite, kTitleBar);
    GfxTextRgb(80, 9, drell::TextOf(drell::Text::kDigitalTitle));
}

}  // namespace

// kDigitalSetFields points at this object and the Digital screen hands it to its tick chain, so
// both work on one state.
DrellTesterState g_DigitalTester;

// The current starts further left as its unit grows: x 542 for uA, 458 for mA, 404 for A. Its box
// ends at 404 + 340 = 744, where the layout's fixed A stands. Amps therefore need no unit picture,
// and clearing the box also removes the micro or milli sign that starts at 722.
const DrellMeasPlace kDigitalMeasPlace = {
    .digits = Gfx52x59DigitsRgb,
    .voltageX = 464,
    .voltageY = 48,
    .voltageColour = kMeasColour,
    .voltageSuffix = nullptr,
    .currentDigits = Gfx52x59DigitsRgb,
    .currentX = {542, 458, 404},
    .currentY = 148,
    .currentBox = {404, 148, 340, 59},
    .unitChangeWidth = 0,
    .unitAsText = false,
    .unitX = {722, 722, 722},
    .unitY = 148,
    .unitImages = {g_DrellUnitMicro, g_DrellUnitMilli, nullptr},
    .currentColour = kMeasColour,
    .showsPower = true,
    .power = {464, 248, 4 * 60 + 18, 59},
    .snap = false,
    .background = kRightPanel,
};

// Each entry starts 86 pixels right of its panel's left edge: edges 0, 230 and 420 give 86, 316
// and 506.
const DrellPortPlaces kDigitalPortPlaces = {
    {86, 348, 376, 404, kQcPanel}, {316, 348, 376, 404, kPd1Panel}, {506, 348, 376, 404, kPd2Panel}};

// The value box ends at 648 + 94 = 742, where the unit starts. The overload box runs from 642 to
// 772, over the value and into the unit.
const DrellTesterPlace kDigitalTesterPlace = {
    .unitX = 742,
    .unitY = 368,
    .valueBox = {648, 360, 94, 40},
    .overloadBox = {642, 360, 130, 40},
    .overloadX = 658,
    .overloadY = 360,
    .background = kTesterPanel,
};

// Slots count from 0, so the menu entry in slot 1 belongs to F2.
const DrellSoftKeyBar kDigitalSoftKeys = DrellPagedSoftKeys(true, {{}, {drell::Text::kMainMenu, g_DrellKeyMenu, 0}, {}, {}, {}});

// A set value is 140 pixels wide and ends at 132 + 140 = 272, short of the V and A that the layout
// paints at 280.
const DrellSetFieldPlaces kDigitalSetFields = {
    .background = kSetBox,
    .markBackground = kSetBox,
    .setDigits = Gfx32x43DigitsRgb,
    .setMilli4 = true,
    .setWidth = 4 * 32 + 12,  // "10.00", the font has no units
    .setHeight = 43,
    .setVoltageX = 132,
    .setVoltageY = 72,
    .setCurrentX = 132,
    .setCurrentY = 172,
    .setCurrentColour = 0xC0C0C0,
    .lowCurrentSetColour = 0x00C0C0,
    .fullColour = true,
    .output = {18, 262, 88, 34},
    .currentMode = {200, 262, 88, 34},
    .protectX = 150,
    .protectY = 302,
    .protectValueX = 230,
    .protectValueY = 302,
    .hasPowerMode = true,
    .powerModeX = 18,
    .powerModeY = 302,
    .powerModeColour = 0x2020C0,
    .hasTesterMode = true,
    .testerX = 614,
    .testerY = 354,
    .testerColour = 0x4040C0,
    .testerBackground = kTesterPanel,
    .tester = &g_DigitalTester,
    .knobs = {DigitalKnobMark(74, "+/-0.1V", "+/-0.5V"), DigitalKnobMark(174, "+/-0.1A", "+/-0.5A")},
    .hasClock = true,
    .clockX = 620,
    .clockY = 9,
    .clockBackground = kTitleBar,
};

const DrellSetPointScreen kDigitalSetPoints = {
    .bar = &kDigitalSoftKeys,
    .drawField = DrawField,
    .currentPushBeeps = false,
    .currentTopToast = false,
    .currentFineOnly = true,
    .plainControls = false,
};

void DrellDigitalLayout() {
    // Black goes first because the rounded corners of the panels blend into it.
    LcdFillRgb(0, 0, 800, 480, kBlack);
    GfxRoundRectRgb(0, 0, 800, 38, kTitleBar);
    GfxRoundRectRgb(0, 38, 322, 300, kLeftPanel);
    GfxRoundRectRgb(324, 38, 476, 300, kRightPanel);
    // These units are painted once and stay: the power digits end at 464 + 258 = 722 and the
    // current box at 744.
    GfxAlphaIconRgb(744, 48, g_Unit24_V, kWhite, kRightPanel, 0);
    GfxAlphaIconRgb(744, 148, g_Unit24_A, kWhite, kRightPanel, 0);
    GfxAlphaIconRgb(744, 248, g_Unit24_W, kWhite, kRightPanel, 0);
    GfxRoundRectRgb(0, 340, 230, 96, kQcPanel);
    GfxRoundRectRgb(230, 340, 190, 96, kPd1Panel);
    GfxRoundRectRgb(420, 340, 190, 96, kPd2Panel);
    GfxRoundRectRgb(610, 340, 190, 96, kTesterPanel);
    GfxAlphaIconRgb(12, 344, g_SupplyPortUsbA, kPortPicture, kQcPanel, 0);
    GfxAlphaIconRgb(242, 344, g_SupplyPortUsbC, kPortPicture, kPd1Panel, 0);
    GfxAlphaIconRgb(432, 344, g_SupplyPortUsbC, kPortPicture, kPd2Panel, 0);
    GfxRoundRectRgb(12, 48, 298, 96, kSetBox);
    GfxRoundRectRgb(12, 148, 298, 96, kSetBox);
    GfxRoundRectRgb(12, 250, 298, 80, kSetBox);
    GfxAlphaIconRgb(280, 88, g_Unit24_V, kPortPicture, kSetBox, 0);
    GfxAlphaIconRgb(280, 188, g_Unit24_A, kPortPicture, kSetBox, 0);
    UseText(5, 16, kCaption, kSetBox);
    GfxTextRgb(54, 68, drell::TextOf(drell::Text::kDigitalVoltageCaption));
    GfxTextRgb(54, 168, drell::TextOf(drell::Text::kDigitalCurrentCaption));
    for (DrellSetField field :
         {DrellSetField::kSetVoltage, DrellSetField::kSetCurrent, DrellSetField::kOutput, DrellSetField::kProtection,
          DrellSetField::kCurrentMode, DrellSetField::kPowerMode, DrellSetField::kTesterMode, DrellSetField::kClock,
          DrellSetField::kVoltageKnob, DrellSetField::kCurrentKnob}) {
        DrawField(field);
    }
    DrellDrawSoftKeys(kDigitalSoftKeys, kDrellAllSlots, kDrellKeyNormal);
    for (auto& active : g_PortActive) active = 0;
    // Adds icons and title without filling the bar, so the clock that the loop has just drawn
    // there survives.
    DrawTitleBar();
}
