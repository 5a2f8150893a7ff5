/*
 * Holds the table of charger ports and paints the fixed parts of their screen. A port's row
 * supplies its title, colour and image, and pointers to the shared readings that the readouts and
 * gauges follow. The full layout lays down the plain grounds first and then puts chart, images,
 * labels, dials and title on them, while the bottom bar and port mark can also be painted alone
 * when only they change.
 */
#include "screens/6240/charger_layout.h"

#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "gfx/text_rgb.h"
#include "screens/6240/charger_chart.h"
#include "screens/6240/charger_gauges.h"
#include "screens/6240/palette.h"
#include "screens/common/centred_text.h"

namespace {

using supply6240::kBlack;
using supply6240::kWhite;
using supply6240::UseText;
using supply6240::Text;

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kTopBar = 0x808080;
constexpr COLORREF kBarText = 0x80FF80;
constexpr std::uint16_t kPanelX = 323;
constexpr std::uint16_t kTopBarHeight = 22;
constexpr std::uint16_t kPanelHeight = 242;
constexpr std::uint16_t kBottomY = 264;
constexpr std::uint16_t kTitleY = 278;
constexpr std::uint16_t kBarY = 304;
constexpr std::uint16_t kBarHeight = 16;
constexpr std::uint16_t kTextCell = 8;
constexpr std::uint16_t kMarkCurrent = 50;

// The row order gives g_ChargerChannel its meaning and also selects the display cache slots in
// DrawChargerReadouts, so moving a row affects both. Colours are blue, green, red from the high
// byte down: 0x804000 has blue 0x80, green 0x40 and no red.
const ChargerChannel kChannels[kChargerChannelCount] = {
    {.title = Text::kChargerQc30Title,
     .colour = 0x804000,
     .portImage = g_SupplyPortUsbA,
     .voltage = &g_QcVoltage,
     .current = &g_QcCurrent,
     .power = &g_QcPower},
    {.title = Text::kChargerPd1Title,
     .colour = 0x004080,
     .portImage = g_SupplyPortUsbC,
     .voltage = &g_Pd1Voltage,
     .current = &g_Pd1Current,
     .power = &g_Pd1Power},
    {.title = Text::kChargerPd2Title,
     .colour = 0x408040,
     .portImage = g_SupplyPortUsbC,
     .voltage = &g_Pd2Voltage,
     .current = &g_Pd2Current,
     .power = &g_Pd2Power},
};

std::uint16_t PanelWidth() { return static_cast<std::uint16_t>(g_LcdWidth); }

}  // namespace

std::size_t ChargerChannelIndex() {
    // The shared value is read once, so the number tested is the number returned.
    const std::size_t channel = g_ChargerChannel;
    return channel < kChargerChannelCount ? channel : 0;
}

const ChargerChannel& ChargerChannelAt(std::size_t index) {
    return kChannels[index < kChargerChannelCount ? index : 0];
}

bool ChargerMarkLit(std::uint16_t milliamps) { return milliamps >= kMarkCurrent; }

void DrawChargerPortMark(const ChargerChannel& channel, bool lit) {
    // The image is blended onto the top bar's grey, so the bar has to be painted before the mark.
    GfxAlphaIconRgb(325, 1, channel.portImage, lit ? kRed : kWhite, kTopBar, 0);
}

void DrawChargerBottomBar(COLORREF ground, bool paused) {
    // Filling the whole bar first removes the previous play or pause label, whatever its length.
    LcdFillRgb(0, kBarY, PanelWidth(), kBarHeight, ground);
    UseText(2, kBarText, ground);
    GfxAlphaIconRgb(8, kBarY, g_SupplyArrow, kBarText, ground, 0);
    GfxTextRgb(28, kBarY, supply6240::TextOf(Text::kChargerChannel));
    GfxAlphaIconRgb(104, kBarY, paused ? g_SupplyPlay : g_SupplyPause, kBarText, ground, 0);
    GfxTextRgb(124, kBarY, supply6240::TextOf(paused ? Text::kChargerPlay : Text::kChargerPause));
    GfxAlphaIconRgb(396, kBarY, g_SupplyMenuImage, kBarText, ground, 0);
    GfxTextRgb(416, kBarY, supply6240::TextOf(Text::kChargerReturn));
}

void DrawChargerLayout(const ChargerChannel& channel, std::uint16_t cursor, bool paused) {
    const std::uint16_t panelWidth = static_cast<std::uint16_t>(PanelWidth() - kPanelX);
    // The white area starts under the 22-row top bar and is 242 rows high, so it ends at 264,
    // exactly where the channel-coloured bottom area begins. Changing one of these three constants
    // means changing another.
    LcdFillRgb(kPanelX, kTopBarHeight, panelWidth, kPanelHeight, kWhite);
    LcdFillRgb(kPanelX, 0, panelWidth, kTopBarHeight, kTopBar);
    // The height is whatever remains below row 264; a panel 320 rows high gets 56.
    LcdFillRgb(0, kBottomY, PanelWidth(), static_cast<std::uint16_t>(g_LcdHeight - kBottomY), channel.colour);
    DrawChargerChart();
    GfxAlphaIconRgb(452, 0, g_BeepOn != 0 ? g_SupplyBuzzerOn : g_SupplyBuzzerOff, kBlack, kTopBar, 0);
    DrawChargerTimeLabels(cursor, channel.colour);
    DrawChargerBottomBar(channel.colour, paused);
    DrawChargerGauge(ChargerGauge::kCurrent);
    DrawChargerGauge(ChargerGauge::kVoltage);
    const char* title = supply6240::TextOf(channel.title);
    UseText(2, kWhite, channel.colour);
    // The title is centred by its byte count at 8 pixels each, so a 10-byte title is taken as 80
    // pixels wide.
    GfxTextRgb(CentredTextLeft(PanelWidth() / 2, std::strlen(title), kTextCell), kTitleY, title);
}
