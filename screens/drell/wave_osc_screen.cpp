/*
 * Runs the trace screen as one loop that takes the tick flags, serves a key and presents the panel
 * until a key's result or ScreenMustLeave ends it. The hold and browseOffset fields of the shared
 * sample history steer it: while hold is set the timed redraw pauses and the knobs move the
 * browsed window. What was last drawn lives in a WaveState local to the call, so a new entry
 * starts afresh.
 */
#include "screens/drell/wave_osc_screen.h"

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
#include "screens/drell/toast_request.h"
#include "screens/drell/trace_window.h"
#include "screens/drell/wave_osc_layout.h"

namespace {

// At 50 samples a step, the furthest window lies 115 * 50 = 5750 samples back from the newest.
constexpr std::uint32_t kBrowseLimit = 115;
constexpr std::uint32_t kMeterScales = 7;
constexpr std::uint8_t kVoltScales = 3;
constexpr std::uint16_t kTraceEveryTicks = 3;

struct WaveState {
    DrellWaveTrace trace;
    std::uint16_t ticks = 0;
    DrellKeyHighlight highlight;
    DrellMeasState meas;
};

bool Held() { return g_pSampleHistory->hold != 0; }

void Release() {
    g_pSampleHistory->hold = 0;
    g_pSampleHistory->browseOffset = 0;
}

// A knob turn while the trace is held: one step of 50 samples towards the newest (right) or
// back, a beep at either end.
void Browse(WaveState& s, bool towardsNewest) {
    const std::uint32_t offset = g_pSampleHistory->browseOffset;
    // The ends are tested before the step because the offset is unsigned: 0 - 1 would wrap to a
    // huge value. From 114 a step back still reaches 115; the next one beeps.
    if (towardsNewest ? offset == 0 : offset >= kBrowseLimit) {
        KeyBeep();
        return;
    }
    g_pSampleHistory->browseOffset = towardsNewest ? offset - 1 : offset + 1;
    DrellDrawWaveTrace(s.trace);
}

void PlayOrStop(WaveState& s) {
    if (Held()) {
        Release();
    } else {
        // The first held window is drawn here because the timed redraw skips a held trace.
        // Releasing draws nothing, since the next timed redraw shows the newest window.
        g_pSampleHistory->hold = 1;
        g_pSampleHistory->browseOffset = 0;
        DrellDrawWaveTrace(s.trace);
    }
}

void ServeFunctionKey(WaveState& s, std::uint8_t key) {
    switch (key) {
        case KEY_F3:
        case KEY_F3_HOLD:
            g_MeterScale = static_cast<std::uint8_t>((DrellMeterScale() + 1) % kMeterScales);
            DrellDrawWaveCurrentLabels();
            break;
        case KEY_F4:
        case KEY_F4_HOLD:
            g_WaveVoltScale = static_cast<std::uint8_t>((g_WaveVoltScale + 1) % kVoltScales);
            DrellDrawWaveVoltageLabels();
            break;
        default: PlayOrStop(s); break;
    }
    KeyBeep();
}

std::int32_t ServeKey(WaveState& s, std::uint8_t key) {
    const int memory = DrellMemoryOfKey(key);
    if (memory >= 0) {
        const bool held = DrellKeyIsHold(key);
        // With a sub mode active the soft keys act on the memories; otherwise the first one leaves
        // for the menu and the rest are function keys.
        if (g_SubMode != 0) {
            DrellMemoryKey(kWaveSetPoints, memory, held);
        } else if (memory == 0) {
            KeyBeep();
            return SCREEN_RET_MENU;
        } else {
            ServeFunctionKey(s, key);
        }
        DrellHighlightSlot(kWaveSoftKeys, s.highlight, memory + 1, held ? kDrellKeyHold : kDrellKeyClick);
        return 0;
    }
    // While the trace is held the knobs are caught here, so their turns browse and do not reach
    // the shared key handler.
    if (Held()) {
        switch (key) {
            case KEY_KNOB1_RIGHT:
            case KEY_KNOB2_RIGHT: Browse(s, true); return 0;
            case KEY_KNOB1_LEFT:
            case KEY_KNOB2_LEFT: Browse(s, false); return 0;
            default: break;
        }
    }
    return DrellServeSharedKey(kWaveSetPoints, key).result;
}

}  // namespace

std::int32_t DrellWaveScreen() {
    // Released before the layout, so the time labels drawn with it read from the newest sample.
    Release();
    DrellWaveLayout();
    g_DisplayCache.fill(0xFF);
    WaveState s;
    // Drops a request left over from before this entry, which the first pass would otherwise show.
    g_DrellToastRequest = 0;
    for (;;) {
        DrellShowRequestedToast();
        // The tick is taken and counted even while held; Held() is tested last and stops just the
        // drawing.
        if (TakeTick(g_Tick20ms) && ++s.ticks % kTraceEveryTicks == 0 && !Held()) DrellDrawWaveTrace(s.trace);
        // When both flags are due, the 500 ms one stays set for a later pass, so the readouts are
        // not drawn in the same pass as the highlight countdown.
        if (TakeTick(g_Tick100ms)) {
            DrellCountDownHighlight(kWaveSoftKeys, s.highlight);
        } else if (TakeTick(g_Tick500ms)) {
            DrellFollowSetPoints(kWaveSetFields);
            DrellMeasReadouts(kWaveMeasPlace, s.meas);
        }
        const std::int32_t leave = ServeKey(s, PopKey());
        if (leave != 0) return leave;
        PresentLcdDrell();
        if (ScreenMustLeave(g_LcdPortDrell)) return 0;
    }
}
