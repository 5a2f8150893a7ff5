/*
 * Runs the needle meter screen: entry computes the needle's coordinate table, saves it as text,
 * reads the picture and draws the layout. Each pass of the loop then shows a requested toast,
 * serves the timed readouts, handles one key and presents the frame. The needle is drawn from the
 * tick chain through a callback, and also at once when a key changes the scale. Its saved
 * background belongs to the dial now on the display, so every dial redraw here goes through
 * RedrawDial.
 */
#include "screens/drell/needle_meter_screen.h"

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/drell/dial_needle.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/meter_table_file.h"
#include "screens/drell/needle_meter_layout.h"
#include "screens/drell/needle_picture.h"
#include "screens/drell/needle_table.h"
#include "screens/drell/tick_chain.h"
#include "screens/drell/toast_request.h"
#include "screens/drell/trace_window.h"

namespace {

// Must equal the number of label rows in the layout, which are indexed by the scale.
constexpr std::uint8_t kMeterScales = 7;
constexpr UndoNeedleStyle kNeedleStyle = {.limitRow = 313, .width = 5, .colour = 0x0000FF};

DrellNeedleTable g_fBigMeterCoordi{};

// The three boxes are the port panels exactly as the layout paints them.
const DrellChargingFrames kCharging = {{660, 660, 660},
                                       {32, 112, 192},
                                       &g_DrellState.needleMeterChargingCounter,
                                       {{640, 0, 160, 80}, {640, 80, 160, 80}, {640, 160, 160, 80}}};

// Built at start-up from the address of a table that still holds zeros; the screen fills the same
// array on entry, before any needle is drawn. The point 319, 455 is also passed to
// DrellMakeNeedleTable and must match it.
const NeedleDial kBigDial = DrellNeedleDial(g_fBigMeterCoordi.data(), {319.0f, 455.0f}, 25.0f, 638.0f);

// Lives on the screen function's stack, so each entry starts with no needle, highlight or unit
// remembered.
struct NeedleMeterState {
    DrellDialNeedle needle;
    DrellKeyHighlight highlight;
    DrellMeasState meas;
};

void DrawNeedle(NeedleMeterState& s) {
    DrellMoveNeedle(s.needle, kBigDial, kNeedleStyle, DrellNeedleIndex(DrellMeterScale(), g_MeasCurrent));
}

void RedrawDial(NeedleMeterState& s) {
    // The dial is drawn anew under the needle, so the pixels it kept are stale.
    DrellForgetNeedle(s.needle);
    DrellDrawBigDial();
    DrawNeedle(s);
}

// The low-current mode reads on the uA scale, the normal one on 500 mA at the lowest.
void SwitchCurrentMode(NeedleMeterState& s) {
    const std::uint8_t scale = DrellMeterScale();
    std::uint8_t next = scale;
    // The mode is read before the shared key handler gets the same key. In mode 1 only scale 0
    // moves, to 3, the 500 mA scale; in other modes scales 2 to 6 drop to 0, while 0 and 1 stay.
    if (g_DrellCurrentMode == 1) {
        if (scale == 0) next = 3;
    } else if (scale > 1) {
        next = 0;
    }
    if (next == scale) return;
    g_MeterScale = next;
    RedrawDial(s);
}

std::int32_t ServeKey(NeedleMeterState& s, std::uint8_t key) {
    const int memory = DrellMemoryOfKey(key);
    // While g_SubMode is set, memory keys are taken here and never reach the menu, scale or mode
    // cases below.
    if (g_SubMode != 0 && memory >= 0) {
        DrellMemoryPageKey(kNeedleMeterSetPoints, s.highlight, memory, DrellKeyIsHold(key));
        return 0;
    }
    switch (key) {
        case KEY_F2:
        case KEY_F2_HOLD: KeyBeep(); return SCREEN_RET_MENU;
        case KEY_F3:
        case KEY_F3_HOLD:
            // Scale 6 wraps to 0. The new scale must be stored before the redraw, which reads it
            // for labels, unit and needle.
            g_MeterScale = static_cast<std::uint8_t>((DrellMeterScale() + 1) % kMeterScales);
            RedrawDial(s);
            KeyBeep();
            DrellHighlightSlot(kNeedleMeterSoftKeys, s.highlight, 2, kDrellKeyClick);
            return 0;
        case KEY_F4:
        case KEY_F4_HOLD: DrellHighlightSlot(kNeedleMeterSoftKeys, s.highlight, 3, kDrellKeyClick); return 0;
        case KEY_F5:
        case KEY_F5_HOLD: DrellTesterModeKey(kNeedleMeterSetPoints, s.highlight); return 0;
        case KEY_F7:
        // Leaves the switch instead of returning, so the shared handler below still gets this key
        // after the scale is adjusted.
        case KEY_F7_HOLD: SwitchCurrentMode(s); break;
        default: break;
    }
    return DrellServeSharedKey(kNeedleMeterSetPoints, key).result;
}

const DrellTickChain kTicks = {kNeedleMeterSoftKeys,   kNeedleMeterTesterPlace, kNeedleMeterMeasPlace,
                               kNeedleMeterPortPlaces, &kCharging,              &kNeedleMeterSetFields,
                               kNeedleMeterSetFields};

}  // namespace

std::int32_t DrellNeedleMeterScreen() {
    // Must come before the first needle is drawn, as the dial takes its coordinates from this
    // table.
    g_fBigMeterCoordi = DrellMakeNeedleTable(430.0f, 319.0f, 455.0f);
    // A table that cannot be written is skipped; the screen goes on.
    static_cast<void>(DrellWriteMeterTable("g_fBigMeterCoordi", g_fBigMeterCoordi));
    DrellReadNeedlePicture();
    // Raised by hand, so the tick is already due in the first pass instead of up to half a second
    // later.
    g_Tick500ms = 1;
    g_DisplayCache.fill(0xFF);
    NeedleMeterState s;
    // Reset before the layout, whose tester mode field is given this state.
    g_NeedleMeterTester = {};
    g_DrellToastRequest = 0;
    DrellNeedleMeterLayout();
    for (;;) {
        DrellShowRequestedToast();
        // The references to s and the callback are used within this loop only, while s is alive.
        DrellServeTickChain(kTicks, {s.highlight, g_NeedleMeterTester, s.meas}, [&] { DrawNeedle(s); });
        const std::int32_t leave = ServeKey(s, PopKey());
        if (leave != 0) return leave;
        PresentLcdDrell();
        if (ScreenMustLeave(g_LcdPortDrell)) return 0;
    }
}
