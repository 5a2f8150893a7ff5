/*
 * Runs the single-port test screen as one loop: ticks move the needles, trace and readings, then
 * one key is served and the picture presented. The shown port is looked up afresh in g_DrellState
 * on each use, so changing it redirects readings, history and colours together, and StartPort must
 * follow to repaint. The needle table has to be made before the meters are placed, and the meters
 * placed before the loop moves them. Hold and browse offset live in the port's history, not in
 * this screen's state.
 */
#include "screens/drell/charger_test_screen.h"

#include "gfx/digit_fonts_rgb.h"
#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"
#include "platform/sleep.h"
#include "lcd/sample_history.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/drell/dial_needle.h"
#include "screens/drell/charger_test_layout.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/meter_table_file.h"
#include "screens/drell/needle_table.h"
#include "screens/drell/readout_slots.h"

#include <array>

namespace {

// At 10 samples a step this reaches 1150 samples back, where the axis reads 62.0 to 57.5.
constexpr std::uint32_t kBrowseLimit = 115;
constexpr COLORREF kReadingColour = 0x00FFFF;
constexpr std::uint32_t kPortSwitchPauseMs = 100;
// The widest reading, four digits, the point and the widest unit (A, W) in the 20 x 29 digits.
constexpr std::uint16_t kReadingWidth = 4 * 20 + 12 + 14;
constexpr std::uint16_t kReadingHeight = 29;

DrellNeedleTable g_fZMeterCoordi{};

struct ChargerNeedle {
    DrellDialNeedle needle;
    std::array<NeedlePoint, kDrellNeedleTablePoints> tips{};
    NeedleDial dial{};
    UndoNeedleStyle style{};
};

struct ChargerState {
    ChargerNeedle meters[2];  // current, voltage
    DrellChargerTrace trace;
};

// Meter w's face is 155 rows under the one above; its tips are the table moved onto the face.
void PlaceMeter(ChargerNeedle& m, std::uint16_t w) {
    const float top = 46.0f + 155.0f * w;
    for (std::size_t k = 0; k < m.tips.size(); ++k) m.tips[k] = {g_fZMeterCoordi[k].x + 510.0f, g_fZMeterCoordi[k].y + top};
    // The tips lie 510 columns right of the table, so the mirror moves by twice that.
    m.dial = DrellNeedleDial(m.tips.data(), {647.0f, 247.5f + 155.0f * w}, 73.0f + 155.0f * w, 1294.0f);
    // The limit is the last row of the white face: 46 + 145 - 1 = 190 for the upper meter and 345
    // for the lower.
    m.style = {.limitRow = static_cast<std::uint16_t>(190 + 155 * w), .width = 3, .colour = 0x0000FF};
}

// Voltage and current are copies taken at one moment; power is a pointer because the screen works
// it out and writes it back.
struct PortReadings {
    std::uint16_t voltage;
    std::uint16_t current;
    platform::SharedValue<std::uint32_t>* power;
};

PortReadings Readings() {
    switch (DrellChargerPort()) {
        case 1: return {g_Pd1Voltage, g_Pd1Current, &g_Pd1Power};
        case 2: return {g_Pd2Voltage, g_Pd2Current, &g_Pd2Power};
        default: return {g_QcVoltage, g_QcCurrent, &g_QcPower};
    }
}

AUX_HISTORY& History() { return *g_pAuxHistory[DrellChargerPort()]; }

void MoveNeedle(ChargerNeedle& m, std::uint32_t index) { DrellMoveNeedle(m.needle, m.dial, m.style, index); }

// The layout paints over the needles and the old trace, so their records are dropped first. Kept
// records would make the next move put old pixels back onto the new picture.
void StartPort(ChargerState& s) {
    for (ChargerNeedle& m : s.meters) DrellForgetNeedle(m.needle);
    s.trace = DrellChargerTrace{};
    g_DisplayCache.fill(0xFF);
    DrellChargerLayout();
}

void DrawReading(drell::readout_slots::Slot slot, std::uint32_t value, std::uint16_t x, std::uint16_t y,
                 const char* unit) {
    // An unchanged value is not redrawn. A changed one gets its whole field cleared first, so a
    // shorter text leaves no digits of the longer one behind.
    if (drell::readout_slots::Drawn(slot) == value) return;
    drell::readout_slots::NoteDrawn(slot, value);
    char text[24];
    FormatMilli4Clamped(text, sizeof text, value, unit);
    LcdFillRgb(x, y, kReadingWidth, kReadingHeight, DrellChargerColour());
    Gfx20x29DigitsRgb(x, y, text, kReadingColour, DrellChargerColour());
}

void Readouts() {
    if (TakeTick(g_SecondTick)) DrellDrawChargerClock();
    if (!TakeTick(g_Tick500ms)) return;
    const PortReadings r = Readings();
    // mA times mV over 1000 gives mW: 3000 mA at 9000 mV is 27000. Widening first matters, and
    // even 65535 x 65535 fits in 32 bits.
    const std::uint32_t power = std::uint32_t{r.current} * r.voltage / 1000;
    *r.power = power;
    // One port is shown at a time, so the first set of slots serves whichever it is.
    const auto& slots = drell::readout_slots::kPorts[0];
    DrawReading(slots.voltage, r.voltage, 520, 368, "V");
    DrawReading(slots.current, r.current, 680, 368, "A");
    DrawReading(slots.power, power, 520, 406, "W");
}

void Browse(ChargerState& s, bool towardsNewest) {
    AUX_HISTORY& history = History();
    const std::uint32_t offset = history.browseOffset;
    // The offset is unsigned, so zero has to be caught before the subtraction, which would
    // otherwise wrap to a huge value.
    if (towardsNewest ? offset == 0 : offset >= kBrowseLimit) {
        KeyBeep();
        return;
    }
    history.browseOffset = towardsNewest ? offset - 1 : offset + 1;
    DrellDrawChargerTrace(s.trace);
    DrellDrawChargerTimeAxis();
}

// Stopping draws the trace at once, since the 50 ms tick leaves a held trace alone. Resuming needs
// no draw here because the next tick does it.
void PlayOrStop(ChargerState& s) {
    AUX_HISTORY& history = History();
    // Either way the trace comes back to the newest samples, which the knobs may have left.
    history.browseOffset = 0;
    if (history.hold != 0) {
        history.hold = 0;
    } else {
        history.hold = 1;
        DrellDrawChargerTrace(s.trace);
    }
    DrellDrawChargerTimeAxis();
    DrellDrawChargerStatus(s.trace);
}

// Zero keeps the screen running; another value ends it and is handed to the caller.
std::int32_t ServeKey(ChargerState& s, std::uint8_t key) {
    switch (key) {
        case KEY_F1:
        case KEY_F1_HOLD: KeyBeep(); return SCREEN_RET_MENU;
        case KEY_F2:
        case KEY_F2_HOLD:
            KeyBeep();
            DrellDrawSoftKeys(kChargerSoftKeys, 1, kDrellKeyHold);
            platform::sleepMs(kPortSwitchPauseMs);
            // The ports go round, 0, 1, 2 and back to 0. StartPort then repaints everything,
            // including the soft key just shown as held.
            g_DrellState.chargerPort = (DrellChargerPort() + 1) % kDrellChargerPortCount;
            StartPort(s);
            return 0;
        case KEY_F5:
        case KEY_F5_HOLD: PlayOrStop(s); return 0;
        case KEY_KNOB1_RIGHT:
        case KEY_KNOB2_RIGHT: Browse(s, true); return 0;
        case KEY_KNOB1_LEFT:
        case KEY_KNOB2_LEFT: Browse(s, false); return 0;
        case KEY_BACK: return SCREEN_RET_BACK;
        default: return 0;
    }
}

}  // namespace

std::int32_t DrellChargerTestScreen() {
    g_fZMeterCoordi = DrellMakeNeedleTable(176.0f, 137.0f, 201.5f);
    // A table that cannot be written is skipped; the screen goes on.
    static_cast<void>(DrellWriteMeterTable("g_fZMeterCoordi", g_fZMeterCoordi));
    ChargerState s;
    PlaceMeter(s.meters[0], 0);
    PlaceMeter(s.meters[1], 1);
    StartPort(s);
    for (;;) {
        if (TakeTick(g_Tick50ms)) {
            const PortReadings r = Readings();
            // A needle index stands for 25 mA or 125 mV, so 3000 mA gives index 120 and 9000 mV
            // gives 72.
            MoveNeedle(s.meters[0], r.current / 25u);
            MoveNeedle(s.meters[1], r.voltage / 125u);
            if (History().hold == 0) DrellDrawChargerTrace(s.trace);
        }
        Readouts();
        const std::int32_t leave = ServeKey(s, PopKey());
        // Leaving comes before presenting, so the last pass is not shown.
        if (leave != 0) return leave;
        PresentLcdDrell();
        if (ScreenMustLeave(g_LcdPortDrell)) return 0;
    }
}
