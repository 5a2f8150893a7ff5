/*
 * Paints the Digits screen and holds the places and colours that the shared 6240 readout, memory
 * and mark code draws it with. DigitsDrawLayout fills the whole panel once, the grounds first and
 * then what lies on them. The exported styles and the small DigitsDraw functions let the screen's
 * loop and key handling redraw single parts later at the same places. No state is kept here: the
 * knob locks and steps are read from the shared settings each time a mark is drawn.
 */
#include "screens/6240/digits_layout.h"

#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "gfx/text_rgb.h"
#include "screens/6240/knob_mark.h"
#include "screens/6240/palette.h"
#include "screens/6240/set_point_readouts.h"
#include "screens/6240/texts.h"
#include "screens/common/centred_text.h"

namespace {

using supply6240::kBlack;
using supply6240::kDigits20x29;
using supply6240::kDigits32x43;
using supply6240::kWhite;
using supply6240::Text;
using supply6240::TextOf;
using supply6240::UseText;

constexpr COLORREF kColumnGround = 0x201000;  // the left column
constexpr COLORREF kBand = 0x402000;
constexpr COLORREF kBandEdge = 0x572F40;
constexpr COLORREF kBandTrim = 0x807140;
constexpr COLORREF kRule = 0x808080;
constexpr COLORREF kUnitColour = 0x00FFC0;
constexpr std::uint16_t kColumnWidth = 80;

// Two nested pairs of lines, the outer at rows 292 and 315, the inner at 293 and 314. Boxes stand
// 96 px apart and are 92 wide, which leaves 4 px between them: box 1 covers x 98 to 189 and box 2
// starts at 194.
void DigitsMemoryFrame(std::size_t box) {
    const auto x0 = static_cast<std::uint16_t>(2 + 96 * box);
    LcdHLineRgb(x0, 292, 92, 0x80C020);
    LcdHLineRgb(x0, 315, 92, 0x80C020);
    LcdHLineRgb(x0, 293, 92, 0x808020);
    LcdHLineRgb(x0, 314, 92, 0x808020);
}

// A knob with its step mark and text in the cell beside it; the knob alone, dark, while locked.
constexpr KnobMarkStyle KnobMark(std::uint16_t knobX, std::uint16_t cellX) {
    // With no lock part, a locked knob leaves the cell blank beside the dark knob. The cell spans
    // 32 px from cellX: 40 to 71 for the voltage, right before the set voltage at x 72, and 208 to
    // 239 for the current, right before 240. A wider cell would erase the start of the number at
    // each redraw.
    return {.x = cellX,
            .y = 246,
            .width = 32,
            .height = 32,
            .ground = kBlack,
            .mixed = true,
            .knob = KnobMarkPart{.x = knobX, .y = 242, .colour = 0xC0C0C0},
            .lock = std::nullopt,
            .step = KnobMarkPart{.x = cellX, .y = 246, .colour = 0xC0C000},
            .text = KnobMarkPart{.x = cellX, .y = 262, .colour = kWhite}};
}

constexpr KnobMarkStyle kVoltageKnobMark = KnobMark(0, 40);
constexpr KnobMarkStyle kCurrentKnobMark = KnobMark(168, 208);

constexpr StatusMarkPlace kModeMark = {.x = 14, .y = 70, .colour = kWhite, .ground = kColumnGround};
constexpr StatusMarkPlace kBuzzerMark = {.x = 450, .y = 5, .colour = 0xDFDFDF, .ground = kBand};

void DrawBuzzer() { Supply6240DrawBuzzerMark(kBuzzerMark); }

// Works from back to front, as each fill covers what is there: the black body goes before the bar,
// the column and the rules that lie on it. The top and bottom frames mirror each other with 39
// rows each (32 band, 1 edge, 6 trim), hence height - 78; at a height of 320 the body runs from
// row 39 to row 280.
void DrawBands() {
    const auto width = static_cast<std::uint16_t>(g_LcdWidth);
    const auto height = static_cast<std::uint16_t>(g_LcdHeight);
    LcdFillRgb(0, 0, width, 32, kBand);
    LcdHLineRgb(0, 32, width, kBandEdge);
    LcdFillRgb(0, 33, width, 6, kBandTrim);
    LcdFillRgb(0, 39, width, static_cast<std::uint16_t>(height - 78), kBlack);
    LcdFillRgb(0, static_cast<std::uint16_t>(height - 39), width, 6, kBandTrim);
    LcdHLineRgb(0, static_cast<std::uint16_t>(height - 33), width, kBandEdge);
    LcdFillRgb(0, static_cast<std::uint16_t>(height - 32), width, 32, kBand);
    LcdFillRgb(330, 39, 6, static_cast<std::uint16_t>(height - 78), kBandTrim);
    LcdVLineRgb(336, 39, static_cast<std::uint16_t>(height - 78), kBandEdge);
    LcdFillRgb(0, 39, kColumnWidth, 196, kColumnGround);
    LcdHLineRgb(0, 102, kColumnWidth, kRule);
    LcdHLineRgb(0, 162, kColumnWidth, kRule);
    LcdFillRgb(0, 235, 330, 2, kRule);
    LcdFillRgb(337, 118, static_cast<std::uint16_t>(width - 337), 2, kRule);
    LcdFillRgb(337, 198, static_cast<std::uint16_t>(width - 337), 2, kRule);
}

void DrawColumnLabel(Text label, std::uint16_t y) {
    const char* text = TextOf(label);
    UseText(2, kWhite, kColumnGround);
    // strlen counts bytes, and 8 px a byte holds for both kinds of character: ASCII is 8 wide in
    // font 2, and a two-byte GBK character is 16.
    GfxTextRgb(CentredTextLeft(kColumnWidth / 2, std::strlen(text), 8), y, text);
}

void DrawTitleAndColumn() {
    const char* title = TextOf(Text::kDigitsTitle);
    UseText(2, kWhite, kBand);
    GfxTextRgb(CentredTextLeft(static_cast<int>(g_LcdWidth) / 2, std::strlen(title), 8), 8, title);
    // The logo is mixed into the pixels already there, so the band must be painted before it.
    GfxAlphaMaskRgb(0, 10, g_SupplyLogo, 0x0000FF, 0);
    DrawColumnLabel(Text::kDigitsPowerMode, 50);
    DrawColumnLabel(Text::kDigitsSwitch, 110);
    DrawColumnLabel(Text::kDigitsUsbCable, 170);
    Supply6240DrawModeMark(kModeMark);
    Supply6240DrawOutputMark(kDigitsOutputMark);
    Supply6240DrawProtectionMark(kDigitsProtectionMark);
}

// The units are drawn once here because kDigitsMainReadouts has its own units switched off; the
// numbers redrawn on a tick must stay clear of x 282.
void DrawUnitsAndPorts() {
    Gfx40x45DigitsRgb(282, 50, "V", kUnitColour, kBlack);
    Gfx40x45DigitsRgb(282, 110, "A", kUnitColour, kBlack);
    Gfx40x45DigitsRgb(282, 170, "W", kUnitColour, kBlack);
    GfxAlphaMaskRgb(341, 48, g_SupplyPortUsbA, 0x00FF00, 0);
    GfxAlphaMaskRgb(341, 128, g_SupplyPortUsbC, 0xFFFF00, 0);
    GfxAlphaMaskRgb(341, 208, g_SupplyPortUsbC, 0xFFFF00, 0);
    DrawBuzzer();
}

constexpr SetPointReadoutStyle kSetPoints = {
    .font = kDigits20x29, .voltageX = 72, .voltageY = 246, .currentX = 240, .currentY = 246};

}  // namespace

// The rows repeat every 80 px, and the cleared strip ends at x 479 (399 + 81). The buzzer mark
// lies in the top band, outside these rows, and goes along as a callback so that the port readouts
// can draw it again.
const PortReadoutStyle kDigitsPortReadouts = {
    .x = 399,
    .clearWidth = 81,
    .markX = 345,
    .rows = {{{.voltageY = 48, .currentY = 70, .powerY = 92, .markY = 72},
              {.voltageY = 128, .currentY = 150, .powerY = 172, .markY = 152},
              {.voltageY = 208, .currentY = 230, .powerY = 252, .markY = 232}}},
    .currentColour = 0x00FFFF,
    .powerColour = 0x80FF00,
    .afterCurrent = DrawBuzzer};

// powerOf selects the calculation that keeps the tenths of a milliamp in the product.
const MainReadoutStyle kDigitsMainReadouts = {.font = kDigits32x43,
                                              .voltage = {.x = 132, .y = 50, .colour = 0x00FFFF},
                                              .current = {.x = 100, .y = 110, .colour = 0x00FFFF},
                                              .power = {.x = 132, .y = 170, .colour = 0x00FFFF},
                                              .units = false,
                                              .powerOf = Supply6240DigitsPower};

const MemoryBoxStyle kDigitsMemoryBoxes = {.y = 296,
                                           .ground = kBand,
                                           .prefix = {.text = "M", .dx = 4, .colour = kWhite},
                                           .voltageDx = 16,
                                           .voltageColour = 0xFFFF00,
                                           .separator = {.text = nullptr, .dx = 0, .colour = 0},
                                           .currentDx = 60,
                                           .currentColour = 0xFF00FF,
                                           .menuColour = kWhite,
                                           .frame = DigitsMemoryFrame};

const ProtectionMarkStyle kDigitsProtectionMark = {.bracketX = 20,
                                                   .bracketY = 190,
                                                   .valueX = 18,
                                                   .valueY = 214,
                                                   .armed = 0x00FF00,
                                                   .idle = 0x404040,
                                                   .ground = kColumnGround};

const StatusMarkPlace kDigitsOutputMark = {.x = 14, .y = 130, .colour = 0x202020, .ground = kColumnGround};

// Takes no arguments so that it fits the function pointers in SetPointKeyScreen; the places are
// bound here.
void DigitsDrawSetVoltage() { Supply6240DrawSetVoltage(kSetPoints); }

void DigitsDrawSetCurrent() { Supply6240DrawSetCurrent(kSetPoints); }

void DigitsDrawVoltageKnobMark() { Supply6240DrawKnobMark(kVoltageKnobMark, g_VoltKnobLock != 0, g_VoltKnobStep != 0); }

void DigitsDrawCurrentKnobMark() { Supply6240DrawKnobMark(kCurrentKnobMark, g_CurrKnobLock != 0, g_CurrKnobStep != 0); }

void DigitsDrawLayout() {
    DrawBands();
    DrawTitleAndColumn();
    DrawUnitsAndPorts();
    DigitsDrawSetVoltage();
    DigitsDrawSetCurrent();
    DigitsDrawVoltageKnobMark();
    DigitsDrawCurrentKnobMark();
    Supply6240DrawMemoryBoxes(kDigitsMemoryBoxes);
}
