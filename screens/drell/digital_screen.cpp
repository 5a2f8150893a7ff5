/*
 * Runs the Digital screen: it paints the layout, forgets what was drawn before, then loops until a
 * key or the port asks it to leave. Each pass shows a requested toast, serves the tick-driven
 * readouts, handles one key from the queue and presents the result.
 */
#include "screens/drell/digital_screen.h"

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/drell/digital_layout.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/tick_chain.h"
#include "screens/drell/toast_request.h"

namespace {

const DrellChargingFrames kCharging = {{12, 242, 432},
                                       {388, 388, 388},
                                       &g_DrellState.digitalChargingCounter,
                                       {{0, 340, 230, 96}, {230, 340, 190, 96}, {420, 340, 190, 96}}};

struct DigitalState {
    DrellKeyHighlight highlight;
    DrellMeasState meas;
};

std::int32_t ServeKey(DigitalState& s, std::uint8_t key) {
    const int memory = DrellMemoryOfKey(key);
    // With a sub mode set, a memory key is used up here and never reaches the switch; other keys
    // give a negative memory and go on.
    if (g_SubMode != 0 && memory >= 0) {
        DrellMemoryPageKey(kDigitalSetPoints, s.highlight, memory, DrellKeyIsHold(key));
        return 0;
    }
    switch (key) {
        case KEY_F2:
        case KEY_F2_HOLD: KeyBeep(); return SCREEN_RET_MENU;
        // F3 and F4 change no setting here; they only show slots 2 and 3 as clicked.
        case KEY_F3:
        case KEY_F3_HOLD:
            KeyBeep();
            DrellHighlightSlot(kDigitalSoftKeys, s.highlight, 2, kDrellKeyClick);
            return 0;
        case KEY_F4:
        case KEY_F4_HOLD: DrellHighlightSlot(kDigitalSoftKeys, s.highlight, 3, kDrellKeyClick); return 0;
        case KEY_F5:
        case KEY_F5_HOLD: DrellTesterModeKey(kDigitalSetPoints, s.highlight); return 0;
        default: break;
    }
    return DrellServeSharedKey(kDigitalSetPoints, key).result;
}

const DrellTickChain kTicks = {kDigitalSoftKeys,  kDigitalTesterPlace, kDigitalMeasPlace,
                               kDigitalPortPlaces, &kCharging,        &kDigitalSetFields, kDigitalSetFields};

}  // namespace

std::int32_t DrellDigitalScreen() {
    DigitalState s;
    // Makes the half-second tick due at once instead of up to half a second later.
    g_Tick500ms = 1;
    DrellDigitalLayout();
    // The layout has painted over the old readouts, so the cached record of them is overwritten
    // too.
    g_DisplayCache.fill(0xFF);
    g_DigitalTester = {};
    g_DrellToastRequest = 0;
    for (;;) {
        DrellShowRequestedToast();
        DrellServeTickChain(kTicks, {s.highlight, g_DigitalTester, s.meas}, {});
        const std::int32_t leave = ServeKey(s, PopKey());
        // 0 means stay; another result goes to the caller without presenting this pass.
        if (leave != 0) return leave;
        PresentLcdDrell();
        if (ScreenMustLeave(g_LcdPortDrell)) return 0;
    }
}
