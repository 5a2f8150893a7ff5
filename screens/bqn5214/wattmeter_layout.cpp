/*
 * Paints the WattMeter screen's fixed layout and the marks that can be redrawn on their own.
 * DrawLayout clears the area below the top band, draws the band, then puts separators, labels and
 * marks over them, so a mark drawn earlier would be erased. The mark functions supply this
 * screen's places and colours and read the shared state at each call, so redrawing one needs no
 * arguments beyond a port number.
 */
#include "screens/bqn5214/wattmeter_layout.h"

#include <cstdio>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/colour.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/clock_readout.h"
#include "screens/bqn5214/grey_fade.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/texts.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/text_use.h"

namespace bqn5214::wattmeter {

namespace {

constexpr std::uint16_t kPortIdle = 0x8410;
constexpr std::uint16_t kPortBusy = 0x8000;
constexpr std::uint16_t kPortBusyFromMa = 51;
constexpr std::uint16_t kPortMarkX = 16;
constexpr std::uint16_t kPortMarkY[2] = {124, 216};
constexpr std::uint16_t kSeparatorY[] = {108, 200, 292};
constexpr Text kResetLabels[] = {Text::kWattMeterMainReset, Text::kWattMeterQcReset, Text::kWattMeterPdReset};

std::uint16_t PanelWidth() { return static_cast<std::uint16_t>(g_LcdWidth); }

// Blue fading to the sides, redder towards the middle.
void DrawTopBand() {
    for (int i = 0; i < 128; ++i) {
        // With red in the low byte, i = 0 gives red and green 96 with blue 255, and i = 127 gives
        // 33, 33 and 128.
        const std::uint32_t a = static_cast<std::uint32_t>(96 - i / 2);
        const std::uint32_t blue = static_cast<std::uint32_t>(255 - i);
        const std::uint16_t colour = ColorrefToRgb565(a | a << 8 | blue << 16);
        LcdVLine565(static_cast<std::uint16_t>(240 - i), 0, 20, colour);
        LcdVLine565(static_cast<std::uint16_t>(240 + i), 0, 20, colour);
    }
    // The fade covers columns 113 to 367, so these two fills take exactly the columns on either
    // side.
    LcdFill565(0, 0, 113, 20, kBandColour);
    LcdFill565(368, 0, static_cast<std::uint16_t>(PanelWidth() - 368), 20, kBandColour);
    UseText(2, 5, kWhite, kBlack);
    // Transparent text keeps the fade visible between the strokes.
    GfxTextTransparent565(82, 2, TextOf(Text::kWattMeterTitle));
    UseText(2, 5, kRed, kBlack);
    GfxTextTransparent565(2, 2, "BQN5214D->");
}

}  // namespace

// The qualified name is needed: a plain DrawOutputMark would find this function, which takes no
// arguments, and hide the outer one.
void DrawOutputMark() { bqn5214::DrawOutputMark(8, 80, 0x07E0, 0xC104, kBlack); }

void DrawProtectBracket() {
    // A set voltage equal to the protection voltage already takes the second colour.
    bqn5214::DrawProtectBracket(12, 54, g_SetVoltage < g_ProtectVoltage ? 0x07E0 : 0x4208, kBlack);
}

void DrawPortMark(int port) {
    // The port also indexes kPortMarkY, so it must be 0 or 1. A current of 50 still counts as
    // idle, 51 as busy.
    const std::uint16_t current = port == 0 ? g_QcCurrent : g_Pd1Current;
    GfxAlphaIcon565(kPortMarkX, kPortMarkY[port], port == 0 ? g_BQN5214MarkQc30 : g_BQN5214MarkPd30,
                    current < kPortBusyFromMa ? kPortIdle : kPortBusy, kBlack, 0);
}

void DrawClock() {
    DrawClock565(ClockForm::kBlinkingColon, 440, 2, kWhite, kBandColour);
}

void DrawLayout() {
    LcdFill565(0, 20, PanelWidth(), static_cast<std::uint16_t>(g_LcdHeight - 20), kBlack);
    DrawTopBand();
    for (const std::uint16_t y : kSeparatorY) DrawGreyFade(240, y, 3, 240, 255, -1);
    for (int i = 0; i < 3; ++i) {
        // The three reset labels stand 120 pixels apart, with text at x = 26, 146 and 266 and the
        // arrow 18 pixels to the left of each.
        const auto x = static_cast<std::uint16_t>(120 * i);
        UseText(2, 5, kWhite, kBlack);
        GfxText565(static_cast<std::uint16_t>(x + 26), 300, TextOf(kResetLabels[i]));
        GfxAlphaIcon565(static_cast<std::uint16_t>(x + 8), 300, g_SupplyArrow, kWhite, kBlack, 0);
    }
    // The speaker and clock lie inside the top band, so they must follow DrawTopBand, whose
    // right-hand fill would cover them.
    DrawSpeakerMark565(420, 2, g_BQN5214Buzzer, 0xC618, kBandColour, kCrossRed);
    DrawClock();
    DrawVoltageKnobMark(kVoltageKnob);
    DrawCurrentKnobMark(kCurrentKnob);
    DrawOutputMark();
    DrawModeMark(8, 26, kRed, kBlack);
    DrawProtectBracket();
    DrawPortMark(0);
    DrawPortMark(1);
}

}  // namespace bqn5214::wattmeter
