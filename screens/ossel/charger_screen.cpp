/*
 * Runs the page of one fast-charge port, with a Port value choosing the readings, the colour and
 * the picture, so both entry points share one loop. A pass takes a current sample into the ring
 * when its tick is due, moves the two needles, refreshes the numbers on the half-second tick,
 * handles one key and then presents the frame. Drawing is incremental: the trace is removed by
 * drawing it again in the ground colour, which works while the write index, the scroll and the
 * samples are still those it was drawn with. Code that changes any of them has to erase first and
 * draw afterwards.
 */
#include "screens/ossel/charger_screen.h"

#include <algorithm>
#include <array>

#include "gfx/generated_assets.h"
#include "gfx/lines_565.h"
#include "gfx/text_565.h"
#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "screens/common/chart_window.h"
#include "screens/common/key_codes.h"
#include "screens/common/readout_field.h"
#include "screens/common/screen_pass.h"
#include "screens/ossel/charger_gauges.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/ossel_screen_state.h"
#include "screens/ossel/readout_text.h"
#include "screens/ossel/sample_ring.h"
#include "screens/ossel/wave_trace.h"

namespace ossel {

namespace {

constexpr std::uint16_t kChart = 0x2104;
// The window is six scroll steps wide, 6 * 50 = 300 samples, and at 20 ms a sample one step is a
// second.
constexpr std::uint32_t kWindow = 300;
constexpr std::uint32_t kScrollStep = 50;
constexpr std::size_t kTimeLabels = 7;
constexpr std::uint32_t kPortBusy = 50;

// Display-cache slots, 32-bit.
constexpr std::size_t kVoltageSlot = 0;
constexpr std::size_t kCurrentSlot = 4;
constexpr std::size_t kPowerSlot = 8;

struct Port {
    bool pd;
    std::uint16_t colour;
    const std::uint8_t* picture;
};

std::uint32_t PortVoltage(const Port& p) { return p.pd ? g_PdVoltage : g_QcVoltage; }
std::uint32_t PortCurrent(const Port& p) { return p.pd ? g_PdCurrent : g_QcCurrent; }
std::uint32_t NeedleReading(const Port& p) { return p.pd ? g_PdNeedle : g_QcAux[1]; }

// The dots run from column 20 to 320 and from row 20 to 260, so they stay inside the ground filled
// by DrawTraceArea.
void DrawGrid() {
    for (std::uint16_t i = 1; i <= 13; ++i) {
        for (std::uint16_t j = 0; j <= 30; ++j) {
            LcdPlot565(static_cast<std::uint16_t>(10 * j + 20), static_cast<std::uint16_t>(20 * i), 0x0618);
        }
    }
}

void DrawTraceIn(std::uint16_t colour) {
    // The window is placed back from the newest sample by 50 samples a scroll step, so a scroll of
    // 3 looks 150 samples into the past.
    const std::size_t start =
        RingWindowStart(g_OsselState.chargerWrite, kScrollStep * g_OsselState.chargerScroll, kWindow, kShortRing);
    DrawRingTrace(start, kWindow, kShortRing, WaveTraceRow, 0, colour);
}

void DrawTrace() { DrawTraceIn(kRed); }

// The ground-coloured line also wipes the grid dots it crosses, so the grid is plotted again after
// it.
void EraseTrace() {
    DrawTraceIn(kChart);
    DrawGrid();
}

void DrawTraceArea() {
    LcdFill565(0, 0, 322, 263, kChart);
    LcdHLine565(0, 263, 323, 0x8410);
    LcdVLine565(322, 0, 264, 0x8410);
    DrawGrid();
    static constexpr std::array<const char*, 12> kLabels = {"0.1", "0.2", "0.3", "0.4", "0.5", "1.0",
                                                             "1.5", "2.0", "2.5", "3.0", "3.5", "4.0"};
    // Labels stand 20 rows apart, from row 234 up to row 14, on a scale with two slopes: 0.1 a
    // label up to 0.5 in cyan, then 0.5 a label in red.
    for (std::uint16_t i = 0; i < kLabels.size(); ++i) {
        UseOsselText(i < 5 ? 0x07FF : kRed, kChart, kFont6x12);
        GfxText565(2, static_cast<std::uint16_t>(234 - 20 * i), kLabels[i]);
    }
}

// Has to use the port's colour, because the axis lies on the band that DrawLayout fills with it;
// the 12 rows match the height of the 6x12 font.
void ClearTimeAxis(const Port& port) { LcdFill565(2, 264, 330, 12, port.colour); }

void DrawTimeAxis(const Port& port) {
    UseOsselText(kWhite, port.colour, kFont6x12);
    for (std::size_t i = 0; i < kTimeLabels; ++i) {
        const ChartTimeLabel label = ChartTimeLabelOf(g_OsselState.chargerScroll, i, kTimeLabels);
        GfxText565(label.x, 264, label.text.data());
    }
}

void DrawPortMark(const Port& port) {
    DrawPortPicture(325, 0, port.picture, PortCurrent(port), 0x0600, kRed, kWhite, kPortBusy);
}

void DrawValue(std::uint16_t y, std::uint32_t value, const char* unit, std::uint16_t ink, std::uint16_t back) {
    DrawReadout(k16x23Readout, ReadoutFormat::kMilli4, 360, y, value, unit, ink, back);
}

// Each value is compared with its cache slot and drawn when it differs. Voltage and current are
// read once into locals, so the slot, the digits and the power below all come from the same
// reading.
void DrawReadings(const Port& port) {
    const std::uint32_t voltage = PortVoltage(port);
    const std::uint32_t current = PortCurrent(port);
    if (voltage != g_DisplayCache.u32(kVoltageSlot)) {
        g_DisplayCache.setU32(kVoltageSlot, voltage);
        DrawValue(228, voltage, "V", port.colour, kWhite);
    }
    if (current != g_DisplayCache.u32(kCurrentSlot)) {
        g_DisplayCache.setU32(kCurrentSlot, current);
        DrawValue(108, current, "A", port.colour, kWhite);
        // The picture keeps the colour of the current shown, whatever it was drawn with before.
        DrawPortMark(port);
    }
    // Stored to the port's shared power reading on each call, even when the digits on the screen
    // need no change.
    const std::uint32_t power = PowerMilliwatts(current, voltage);
    (port.pd ? g_PdPower : g_QcPower) = power;
    if (power != g_DisplayCache.u32(kPowerSlot)) {
        g_DisplayCache.setU32(kPowerSlot, power);
        DrawValue(280, power, "W", 0xFFE0, port.colour);
    }
}

// The fills come first because the rest is drawn on top of them. The white column covers 323 to
// 479 and the coloured band rows 264 to 319; the trace area fills the remaining corner itself.
void DrawLayout(const Port& port) {
    LcdFill565(323, 0, 157, 264, kWhite);
    LcdFill565(0, 264, 480, 56, port.colour);
    DrawTraceArea();
    DrawBeepIndicator(450, 0, kChart, kWhite);
    DrawPortMark(port);
    DrawTimeAxis(port);
    const SoftKey keys[] = {{g_OsselReturnArrow, kMirrored, 8, 26, Text::kTraceReturn},
                            {g_SupplyPlay, 0, 104, 122, Text::kPlay},
                            {g_SupplyPause, 0, 200, 218, Text::kPause}};
    for (const SoftKey& key : keys) DrawSoftKey(key, 300, kWhite, kWhite, port.colour);
    DrawChargerGaugeFace(ChargerGauge::kCurrent);
    DrawChargerGaugeFace(ChargerGauge::kVoltage);
}

// Erasing comes before the index moves and the sample is stored, since both decide which pixels
// the old trace covered. The index is advanced before the write, so chargerWrite names the newest
// sample rather than the next free place.
void Sample(const Port& port) {
    EraseTrace();
    g_OsselState.chargerWrite = NextRingIndex(g_OsselState.chargerWrite, kShortRing);
    g_WaveSamples16[g_OsselState.chargerWrite] = static_cast<std::uint16_t>(PortCurrent(port));
    DrawTrace();
}

// Starts a new record, also when the trace was already running. The trace area is drawn afresh, so
// the old trace needs no erase, and the zeroed ring is drawn at once so that the next Sample
// erases exactly what is on the screen.
void Play(const Port& port) {
    g_OsselState.chargerPaused = 0;
    ClearTimeAxis(port);
    g_OsselState.chargerScroll = 0;
    DrawTimeAxis(port);
    DrawTraceArea();
    std::fill_n(g_WaveSamples16, kShortRing, std::uint16_t{0});
    DrawTrace();
    KeyBeep();
}

// Works while paused and keeps the scroll within 0 to kMaxScroll; a turn at either end does
// nothing. The trace is erased with the old scroll before the new one is stored, and the axis
// labels follow it.
void Scroll(const Port& port, bool back) {
    if (g_OsselState.chargerPaused == 0) return;
    if (back ? g_OsselState.chargerScroll >= kMaxScroll : g_OsselState.chargerScroll == 0) return;
    EraseTrace();
    ClearTimeAxis(port);
    g_OsselState.chargerScroll =
        static_cast<std::uint16_t>(back ? g_OsselState.chargerScroll + 1 : g_OsselState.chargerScroll - 1);
    DrawTimeAxis(port);
    DrawTrace();
}

// Turns a held function key into the screen's result, 0 to 4. The optional is needed because 0 is
// itself a result, for F1 held, and so can't stand for no held key.
std::optional<std::int32_t> HeldResult(std::uint8_t key) {
    switch (key) {
        case KEY_F1_HOLD: return 0;
        case KEY_F2_HOLD: return 1;
        case KEY_F3_HOLD: return 2;
        case KEY_F4_HOLD: return 3;
        case KEY_F5_HOLD: return 4;
        default: return std::nullopt;
    }
}

std::int32_t OsselChargerScreen(const Port& port) {
    // Emptied, so the first readouts draw every value, a zero too.
    g_DisplayCache.fill(0xFF);
    // No needle stands on a freshly drawn screen. A position left from an earlier visit could
    // equal the new one, and MoveChargerNeedle would then draw nothing.
    g_OsselState.currentNeedle = kChargerGaugeNone;
    g_OsselState.voltageNeedle = kChargerGaugeNone;
    // The Complex screen keeps its samples in the same ring, so they are cleared before this page
    // draws from it.
    std::fill_n(g_WaveSamples16, kShortRing, std::uint16_t{0});
    DrawLayout(port);
    for (;;) {
        // This page has no work on the 100 ms tick, nor on the second tick cleared further down.
        g_Tick100ms = 0;
        // The pause is tested first, so the 20 ms tick is not taken while the trace stands still.
        if (g_OsselState.chargerPaused == 0 && TakeTick(g_Tick20ms)) Sample(port);
        MoveChargerNeedle(ChargerGauge::kCurrent, g_OsselState.currentNeedle,
                          ChargerGaugePosition(ChargerGauge::kCurrent, NeedleReading(port)));
        MoveChargerNeedle(ChargerGauge::kVoltage, g_OsselState.voltageNeedle,
                          ChargerGaugePosition(ChargerGauge::kVoltage, PortVoltage(port)));
        g_SecondTick = 0;
        if (TakeTick(g_Tick500ms)) DrawReadings(port);
        const std::uint8_t key = PopKey();
        if (key == KEY_F1) return SCREEN_RET_MENU;
        if (const auto held = HeldResult(key)) return *held;
        switch (key) {
            case KEY_F2: Play(port); break;
            case KEY_F3:
                // Pressing pause again just beeps, which keeps a scrolled view where it is.
                if (g_OsselState.chargerPaused == 0) {
                    g_OsselState.chargerPaused = 1;
                    g_OsselState.chargerScroll = 0;
                }
                KeyBeep();
                break;
            case KEY_KNOB1_PUSH:
            case KEY_KNOB2_PUSH: KeyBeep(); break;
            case KEY_KNOB1_RIGHT:
            case KEY_KNOB2_RIGHT: Scroll(port, false); break;
            case KEY_KNOB1_LEFT:
            case KEY_KNOB2_LEFT: Scroll(port, true); break;
            default: break;
        }
        PresentLcdOssel();
        if (ScreenMustLeave(g_LcdPortOssel)) return 0;
    }
}

}  // namespace

}  // namespace ossel

std::int32_t OsselQcScreen() { return ossel::OsselChargerScreen({false, 0x0210, g_OsselPortQc}); }
std::int32_t OsselPdScreen() { return ossel::OsselChargerScreen({true, 0x8200, g_OsselPortPd}); }
