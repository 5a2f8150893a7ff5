/*
 * Composes the charger screens from the chart, the gauges and the small marks. DrawLayout fills
 * both grounds before anything goes on them; it draws no trace, needle or readout, which the
 * screen's loop adds afterwards. The functions for the port mark, F1 label and clock also serve
 * alone, to refresh their part when it changes.
 */
#include "screens/bqn5214/charger_layout.h"

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/charger_chart.h"
#include "screens/bqn5214/charger_gauges.h"
#include "screens/bqn5214/clock_readout.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/texts.h"
#include "screens/common/crossed_speaker.h"
#include "screens/common/text_use.h"

namespace bqn5214::charger {

namespace {

// The chart and its frame take x 0 to 322 and y 0 to 263, so the right panel starts at 323 and the
// bottom row at 264.
constexpr std::uint16_t kPanelLeft = 323;
constexpr std::uint16_t kPanelHeight = 264;
constexpr std::uint16_t kIdleMark = 0x0600;

}  // namespace

std::uint16_t PortCurrent(Port port) { return port == Port::kQc30 ? g_QcCurrent : g_Pd1Current; }

void DrawPortMark(Port port, bool busy) {
    GfxAlphaIcon565(325, 0, port == Port::kQc30 ? g_BQN5214MarkQc30 : g_BQN5214MarkPd30, busy ? kRed : kIdleMark,
                    kWhite, 0);
}

void DrawF1Label(const ChargerLook& look, bool paused) {
    UseText(2, 5, kWhite, look.colour);
    // Both texts are six characters long, so drawing one covers the other without a fill.
    GfxText565(26, 300, TextOf(paused ? Text::kChargerPlay : Text::kChargerPause));
    GfxAlphaIcon565(8, 300, paused ? g_SupplyPlay : g_SupplyPause, kWhite, look.colour, 0);
}

// Left of the buzzer, which the clock's 40 px would cover at the right edge.
void DrawClock() {
    DrawClock565(ClockForm::kBlinkingColon, 400, 2, kBlack, kWhite);
}

void DrawLayout(const ChargerLook& look, bool paused, std::uint16_t cursor, bool portBusy) {
    const auto width = static_cast<std::uint16_t>(g_LcdWidth);
    LcdFill565(kPanelLeft, 0, static_cast<std::uint16_t>(width - kPanelLeft), kPanelHeight, kWhite);
    LcdFill565(0, kPanelHeight, width, static_cast<std::uint16_t>(g_LcdHeight - kPanelHeight), look.colour);
    DrawChart();
    DrawSpeakerMark565(450, 0, g_BQN5214Buzzer, kDarkGrey, kWhite, kCrossRed);
    DrawClock();
    // The busy state is passed in, not read here, so what the caller remembers matches the mark
    // drawn even if the current changes meanwhile.
    DrawPortMark(look.port, portBusy);
    DrawTimeLabels(cursor, look.colour);
    DrawF1Label(look, paused);
    DrawGauge(ChargerGauge::kCurrent);
    DrawGauge(ChargerGauge::kVoltage);
}

}  // namespace bqn5214::charger
