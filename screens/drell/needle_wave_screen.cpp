/*
 * Runs the Needle/Wave screen: it paints the layout, then loops until a key or the host ends the
 * visit. Each pass shows a requested toast, serves the tick chain, handles one key and presents
 * the picture. The tick callback moves the needle and, on every third call, redraws the trace
 * unless the sample history is held. What has been drawn so far lives in a NeedleWaveState made
 * anew for each visit, while the scale, the hold flag and the browse offset are shared globals
 * that outlast it.
 */
#include "screens/drell/needle_wave_screen.h"

#include <cmath>

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/sample_history.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/drell/dial_needle.h"
#include "screens/drell/needle_table.h"
#include "screens/drell/needle_wave_layout.h"
#include "screens/drell/tick_chain.h"
#include "screens/drell/toast_request.h"
#include "screens/drell/trace_window.h"

namespace {

constexpr std::uint16_t kTraceEveryTicks = 3;
constexpr std::uint8_t kMeterScales = 7;
constexpr UndoNeedleStyle kNeedleStyle = {.limitRow = 169, .width = 5, .colour = 0x0000FF};

// The instrument keeps the tips to four decimals.
DrellNeedleTable MakeSmallMeterTable() {
    // The first tip, at 45 degrees, lies at about x 25.2944 and y 99.2944.
    DrellNeedleTable table = DrellMakeNeedleTable(240.0f, 195.0f, 269.0f);
    for (NeedlePoint& p : table) {
        p.x = static_cast<float>(std::round(static_cast<double>(p.x) * 10000.0) / 10000.0);
        p.y = static_cast<float>(std::round(static_cast<double>(p.y) * 10000.0) / 10000.0);
    }
    return table;
}

const DrellNeedleTable g_fSmallMeterCoordi = MakeSmallMeterTable();

// The last two numbers follow from the table's: the upright tip is the pivot row less the radius,
// 269 - 240 = 29, and the mirror is twice the pivot's x, 390. Change them together. The dial
// points into the table, which must live as long.
const NeedleDial kSmallDial = DrellNeedleDial(g_fSmallMeterCoordi.data(), {195.0f, 269.0f}, 29.0f, 390.0f);

struct NeedleWaveState {
    DrellDialNeedle needle;
    DrellNeedleWaveTrace trace{};
    std::uint32_t ticks = 0;
    DrellKeyHighlight highlight;
    DrellMeasState meas;
    // The first redraw erases whatever rows are stored here, so they start as a flat line inside
    // the panel instead of row 0.
    NeedleWaveState() { trace.fill(kNeedleWaveTraceRest); }
};

void DrawNeedle(NeedleWaveState& s) {
    DrellMoveNeedle(s.needle, kSmallDial, kNeedleStyle, DrellNeedleIndex(DrellMeterScale(), g_MeasCurrent));
}

bool Held() { return g_pSampleHistory->hold != 0; }

void NextScale(NeedleWaveState& s) {
    // After scale 6 comes 0 again. The new scale must be stored first, because all the drawing
    // below reads it back.
    g_MeterScale = static_cast<std::uint8_t>((DrellMeterScale() + 1) % kMeterScales);
    // The face is drawn anew under the needle, so the pixels it kept are stale.
    DrellForgetNeedle(s.needle);
    DrellDrawMeterFace();
    DrawNeedle(s);
    DrellDrawWaveAxes(kDrellAxesAll);
    DrellDrawTimeAxis();
}

// Either way the browse offset returns to 0. Resuming also redraws the panel, as the time labels
// depend on that offset.
void PlayOrStop() {
    if (Held()) {
        g_pSampleHistory->hold = 0;
        g_pSampleHistory->browseOffset = 0;
        DrellDrawWaveAxes(kDrellAxesAll);
        DrellDrawTimeAxis();
    } else {
        g_pSampleHistory->hold = 1;
        g_pSampleHistory->browseOffset = 0;
    }
}

// A nonzero result makes the screen return it; 0 keeps the loop running.
std::int32_t ServeKey(NeedleWaveState& s, std::uint8_t key) {
    if (key == 0) return 0;
    // A key while a soft key is lit only puts the light out.
    if (DrellEndHighlight(kNeedleWaveSoftKeys, s.highlight)) return 0;
    const int memory = DrellMemoryOfKey(key);
    // This test stands before the switch, so while g_SubMode is set a memory key never reaches its
    // usual action there.
    if (g_SubMode != 0 && memory >= 0) {
        const bool held = DrellKeyIsHold(key);
        DrellMemoryKey(kNeedleWaveSetPoints, memory, held);
        const int slot = memory + 1;
        // Slot 1 takes the hold colour when its key is held, the last slot when its key is not
        // held, and the slots between keep the click colour.
        const bool holdColour = slot == 1 ? held : slot == kDrellSoftKeySlots - 1 && !held;
        DrellHighlightSlot(kNeedleWaveSoftKeys, s.highlight, slot, holdColour ? kDrellKeyHold : kDrellKeyClick);
        return 0;
    }
    switch (key) {
        case KEY_F2:
        case KEY_F2_HOLD: KeyBeep(); return SCREEN_RET_MENU;
        case KEY_F3:
        case KEY_F3_HOLD:
            NextScale(s);
            KeyBeep();
            DrellHighlightSlot(kNeedleWaveSoftKeys, s.highlight, 2, kDrellKeyClick);
            return 0;
        case KEY_F4:
        case KEY_F4_HOLD:
            PlayOrStop();
            KeyBeep();
            DrellHighlightSlot(kNeedleWaveSoftKeys, s.highlight, 3, kDrellKeyClick);
            return 0;
        case KEY_F5:
        case KEY_F5_HOLD: DrellTesterModeKey(kNeedleWaveSetPoints, s.highlight); return 0;
        default: break;
    }
    return DrellServeSharedKey(kNeedleWaveSetPoints, key).result;
}

const DrellTickChain kTicks = {kNeedleWaveSoftKeys,  kNeedleWaveTesterPlace, kNeedleWaveMeasPlace,
                               kNeedleWavePortPlaces, nullptr,               nullptr, kNeedleWaveSetFields};

}  // namespace

std::int32_t DrellNeedleWaveScreen() {
    NeedleWaveState s;
    // Reset before the layout, which already draws the tester mode field from this state.
    g_NeedleWaveTester = {};
    DrellNeedleWaveLayout();
    // The layout has just painted over the old readouts, so every slot is marked as not drawn and
    // each value appears again even if it has not changed.
    g_DisplayCache.fill(0xFF);
    g_DrellToastRequest = 0;
    for (;;) {
        DrellShowRequestedToast();
        DrellServeTickChain(kTicks, {s.highlight, g_NeedleWaveTester, s.meas}, [&] {
            DrawNeedle(s);
            // The count stands first in the condition, so it goes on while the history is held.
            if (++s.ticks % kTraceEveryTicks == 0 && !Held()) DrellDrawNeedleWaveTrace(s.trace);
        });
        // Keys are served before the picture is presented, so their effect shows in the same pass.
        const std::int32_t leave = ServeKey(s, PopKey());
        if (leave != 0) return leave;
        PresentLcdDrell();
        if (ScreenMustLeave(g_LcdPortDrell)) return 0;
    }
}
