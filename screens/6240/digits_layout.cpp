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

void DigitsMemoryFrame(std::size_t box) {
    const auto x0 = static_cast<std::uint16_t>(2 + 96 * box);
    LcdHLineRgb(x0, 292, 92, 0x80C020);
    LcdHLineRgb(x0, 315, 92, 0x80C020);
    LcdHLineRgb(x0, 293, 92, 0x808020);
    LcdHLineRgb(x0, 314, 92, 0x808020);
}

// A knob with its step mark and text in the cell beside it; the knob alone, dark, while locked.
constexpr KnobMarkStyle KnobMark(std::uint16_t knobX, std::uint16_t cellX) {
    return {cellX, 246, 32, 32, kBlack, true, {{knobX, 242, 0xC0C0C0}}, std::nullopt, {{cellX, 246, 0xC0C000}},
            {{cellX, 262, kWhite}}};
}

constexpr KnobMarkStyle kVoltageKnobMark = KnobMark(0, 40);
constexpr KnobMarkStyle kCurrentKnobMark = KnobMark(168, 208);

constexpr StatusMarkPlace kModeMark = {14, 70, kWhite, kColumnGround};

void DrawBuzzer() { Supply6240DrawBuzzerMark({450, 5, 0xDFDFDF, kBand}); }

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
    GfxTextRgb(CentredTextLeft(kColumnWidth / 2, std::strlen(text), 8), y, text);
}

void DrawTitleAndColumn() {
    const char* title = TextOf(Text::kDigitsTitle);
    UseText(2, kWhite, kBand);
    GfxTextRgb(CentredTextLeft(static_cast<int>(g_LcdWidth) / 2, std::strlen(title), 8), 8, title);
    GfxAlphaMaskRgb(0, 10, g_Supply6240Logo, 0x0000FF, 0);
    DrawColumnLabel(Text::kDigitsPowerMode, 50);
    DrawColumnLabel(Text::kDigitsSwitch, 110);
    DrawColumnLabel(Text::kDigitsUsbCable, 170);
    Supply6240DrawModeMark(kModeMark);
    Supply6240DrawOutputMark(kDigitsOutputMark);
    Supply6240DrawProtectionMark(kDigitsProtectionMark);
}

void DrawUnitsAndPorts() {
    Gfx40x45DigitsRgb(282, 50, "V", kUnitColour, kBlack);
    Gfx40x45DigitsRgb(282, 110, "A", kUnitColour, kBlack);
    Gfx40x45DigitsRgb(282, 170, "W", kUnitColour, kBlack);
    GfxAlphaMaskRgb(341, 48, g_Supply6240PortUsbA, 0x00FF00, 0);
    GfxAlphaMaskRgb(341, 128, g_Supply6240PortUsbC, 0xFFFF00, 0);
    GfxAlphaMaskRgb(341, 208, g_Supply6240PortUsbC, 0xFFFF00, 0);
    DrawBuzzer();
}

constexpr SetPointReadoutStyle kSetPoints = {Gfx20x29DigitsRgb, 72, 246, 240, 246};

}  // namespace

const PortReadoutStyle kDigitsPortReadouts = {
    399, 81, 345, {{{48, 70, 92, 72}, {128, 150, 172, 152}, {208, 230, 252, 232}}}, 0x00FFFF, 0x80FF00, DrawBuzzer};

const MainReadoutStyle kDigitsMainReadouts = {
    Gfx32x43DigitsRgb, {132, 50, 0x00FFFF}, {100, 110, 0x00FFFF}, {132, 170, 0x00FFFF}, false, Supply6240DigitsPower};

const MemoryBoxStyle kDigitsMemoryBoxes = {
    296, kBand, {"M", 4, kWhite}, 16, 0xFFFF00, {nullptr, 0, 0}, 60, 0xFF00FF, kWhite, DigitsMemoryFrame};

const ProtectionMarkStyle kDigitsProtectionMark = {20, 190, 18, 214, 0x00FF00, 0x404040, kColumnGround};

const StatusMarkPlace kDigitsOutputMark = {14, 130, 0x202020, kColumnGround};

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
