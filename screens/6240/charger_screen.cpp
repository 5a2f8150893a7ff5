/*
 * Runs the charger screen as a loop that polls tick flags and one key per pass, then presents the
 * panel. The 20 ms tick feeds the current into a ring and shifts the wave, the 100 ms tick moves
 * the needles, and the 200 ms tick refreshes the numbers; pausing stops only the wave. What the
 * panel shows is remembered in the visit's state, so each part can be erased exactly as it was
 * drawn, and a channel change resets that state together with the layout. The loop ends on F5, on
 * the back key or when the screen must leave.
 */
#include "screens/6240/charger_screen.h"

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/6240/charger_chart.h"
#include "screens/6240/charger_gauges.h"
#include "screens/6240/charger_layout.h"
#include "screens/6240/charger_readouts.h"
#include "screens/common/key_codes.h"
#include "screens/common/save_countdown.h"
#include "screens/common/screen_pass.h"
#include "screens/common/toast.h"

namespace {

// Kept from one visit to the next.
std::uint16_t s_Paused = 0;
// Nonzero only while paused: scrolling requires the pause, and both toggling and resetting return
// it to 0.
std::uint16_t s_Cursor = 0;  // seconds back from the newest sample, while paused

struct Visit {
    std::size_t channel = 0;
    std::uint16_t newest = 0;  // ring index of the newest sample
    std::uint16_t currentNeedle = kChargerGaugeNone;
    std::uint16_t voltageNeedle = kChargerGaugeNone;
    ChargerReadouts readouts;

    const ChargerChannel& port() const { return ChargerChannelAt(channel); }
};

void ShowChannel(Visit& visit) {
    const ChargerChannel& port = visit.port();
    visit.readouts.force = true;
    // The layout comes first because it paints the top bar that the port mark stands on.
    DrawChargerLayout(port, s_Cursor, s_Paused != 0);
    // The remembered state is set from the reading used to draw the mark, so the readouts repaint
    // it only on a later crossing.
    visit.readouts.portMarkLit = ChargerMarkLit(*port.current);
    DrawChargerPortMark(port, visit.readouts.portMarkLit);
    // The new faces carry no needles, so the next move must draw without erasing.
    visit.currentNeedle = kChargerGaugeNone;
    visit.voltageNeedle = kChargerGaugeNone;
    g_DisplayCache.fill(0);
    ClearChargerRing();
    g_ToastCountdown = 0;
}

void MoveNeedles(Visit& visit) {
    const ChargerChannel& port = visit.port();
    MoveChargerNeedle(ChargerGauge::kCurrent, visit.currentNeedle,
                      ChargerGaugePosition(ChargerGauge::kCurrent, *port.current));
    MoveChargerNeedle(ChargerGauge::kVoltage, visit.voltageNeedle,
                      ChargerGaugePosition(ChargerGauge::kVoltage, *port.voltage));
}

void TakeSample(Visit& visit) {
    // Erasing redraws the old wave from the ring, so it must happen before the index moves and a
    // sample is overwritten; otherwise parts of the old line would stay on the panel.
    Supply6240DrawChargerWave(visit.newest, s_Cursor, true);
    // The index wraps from kChargerRingSize - 1 to 0, which overwrites the oldest sample.
    visit.newest = static_cast<std::uint16_t>((visit.newest + 1) % kChargerRingSize);
    g_WaveSamples[visit.newest] = *visit.port().current;
    Supply6240DrawChargerWave(visit.newest, s_Cursor, false);
}

void TogglePause(Visit& visit) {
    const COLORREF ground = visit.port().colour;
    // Pausing needs no redraw of the wave, because a running chart already stands at cursor 0.
    s_Cursor = 0;
    if (s_Paused == 0) {
        s_Paused = 1;
    } else {
        // Running again starts the chart afresh from a flat line.
        s_Paused = 0;
        ClearChargerTimeLabels(ground);
        DrawChargerTimeLabels(s_Cursor, ground);
        // Painting the whole chart removes the wave at its scrolled position, so no separate erase
        // is needed before the ring is cleared.
        DrawChargerChart();
        ClearChargerRing();
        Supply6240DrawChargerWave(visit.newest, s_Cursor, false);
    }
    DrawChargerBottomBar(ground, s_Paused != 0);
    KeyBeep();
}

// Shows the chart one second further back (+1) or forward (-1) while paused.
void Scroll(const Visit& visit, int seconds) {
    // Computed as int so that one step forward from 0 gives -1 and is refused instead of wrapping
    // to 65535. At the other end, 114 shows the span from 120 to 114 seconds back.
    const int cursor = s_Cursor + seconds;
    if (s_Paused == 0 || cursor < 0 || cursor > kChargerCursorLast) return;
    const COLORREF ground = visit.port().colour;
    // The wave is erased with the old cursor, before s_Cursor changes, since that cursor decides
    // which samples are painted over.
    Supply6240DrawChargerWave(visit.newest, s_Cursor, true);
    ClearChargerTimeLabels(ground);
    s_Cursor = static_cast<std::uint16_t>(cursor);
    DrawChargerTimeLabels(s_Cursor, ground);
    Supply6240DrawChargerWave(visit.newest, s_Cursor, false);
}

}  // namespace

void Supply6240ResetChargerScreen() {
    s_Paused = 0;
    s_Cursor = 0;
}

std::int32_t Supply6240ChargerScreen() {
    ClearKeyQueue();
    Visit visit;
    visit.channel = ChargerChannelIndex();
    // Writes the bounded index back, so a stored value of 3 or more becomes 0 for other readers
    // too.
    g_ChargerChannel = static_cast<std::uint8_t>(visit.channel);
    ShowChannel(visit);
    for (;;) {
        if (g_ToastCountdown != 0) ToastShow();
        if (TakeTick(g_Tick100ms)) MoveNeedles(visit);
        if (TakeTick(g_Tick200ms)) {
            DrawChargerReadouts(visit.channel, visit.readouts);
            CountDownSaveDelay();
        }
        // The pause is tested first, so no sample enters the ring while paused and the window
        // being viewed stays still.
        if (s_Paused == 0 && TakeTick(g_Tick20ms)) TakeSample(visit);
        switch (PopKey()) {
            case KEY_F1:
                visit.channel = (visit.channel + 1) % kChargerChannelCount;
                g_ChargerChannel = static_cast<std::uint8_t>(visit.channel);
                ShowChannel(visit);
                break;
            case KEY_F2:
                TogglePause(visit);
                break;
            case KEY_F5:
                return SCREEN_RET_MENU;
            case KEY_KNOB1_RIGHT:
            case KEY_KNOB2_RIGHT:
                Scroll(visit, -1);
                break;
            case KEY_KNOB1_LEFT:
            case KEY_KNOB2_LEFT:
                Scroll(visit, +1);
                break;
            case KEY_BACK:
                return SCREEN_RET_BACK;
            default:
                break;
        }
        PresentLcd6240();
        if (ScreenMustLeave(g_LcdPort6240)) return 0;
    }
}
