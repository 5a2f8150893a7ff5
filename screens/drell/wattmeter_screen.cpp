/*
 * Runs the WattMeter screen until a key or the display port ends it. Entry empties the key queue,
 * draws the layout and resets the cache; after that each pass serves the raised ticks, takes one
 * key and presents the picture.
 */
#include "screens/drell/wattmeter_screen.h"

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/save_countdown.h"
#include "screens/common/screen_pass.h"
#include "screens/drell/energy_rows.h"
#include "screens/drell/toast_request.h"
#include "screens/drell/wattmeter_layout.h"

namespace {

// Returns 0 to stay on the screen; a nonzero result is handed on as the screen's own return value.
std::int32_t ServeKey(DrellKeyHighlight& highlight, std::uint8_t key) {
    const auto light = [&](int slot) { DrellHighlightSlot(kWattMeterSoftKeys, highlight, slot, kDrellKeyClick); };
    const int memory = DrellMemoryOfKey(key);
    // Memory keys are tested before the switch, so while g_SubMode is nonzero they do not reach
    // their usual actions below.
    if (g_SubMode != 0 && memory >= 0) {
        DrellMemoryPageKey(kWattMeterSetPoints, highlight, memory, DrellKeyIsHold(key));
        return 0;
    }
    switch (key) {
        case KEY_F2:
        case KEY_F2_HOLD: KeyBeep(); return SCREEN_RET_MENU;
        case KEY_F3:
        case KEY_F3_HOLD:
            KeyBeep();
            light(2);
            return 0;
        case KEY_F4:
        case KEY_F4_HOLD: light(3); return 0;
        case KEY_F5:
        case KEY_F5_HOLD: KeyBeep(); return 0;
        default: return DrellServeSharedKey(kWattMeterSetPoints, key).result;
    }
}

}  // namespace

std::int32_t DrellWattMeterScreen() {
    DrellMeasState meas;
    DrellKeyHighlight highlight;
    ClearKeyQueue();
    DrellWattMeterLayout();
    // Reset after the layout, which has just painted over whatever earlier readouts drew.
    g_DisplayCache.fill(0xFF);
    g_DrellToastRequest = 0;
    for (;;) {
        DrellShowRequestedToast();
        // Every flag has its own test, so one pass can serve several, unlike DrellServeTickChain,
        // which stops at the first.
        if (TakeTick(g_SecondTick)) {
            DrellDrawSetField(kWattMeterSetFields, DrellSetField::kClock);
            DrellDrawEnergyRows();
        }
        if (TakeTick(g_Tick500ms)) {
            DrellFollowSetPoints(kWattMeterSetFields);
            DrellMeasReadouts(kWattMeterMeasPlace, meas);
            DrellWattMeterPortReadouts();
        }
        // A lit key goes out as on the other screens, so no key stays lit after its action.
        if (TakeTick(g_Tick100ms)) DrellCountDownHighlight(kWattMeterSoftKeys, highlight);
        if (TakeTick(g_Tick200ms)) CountDownSaveDelay();
        const std::int32_t leave = ServeKey(highlight, PopKey());
        // Leaves before presenting, so the last pass is not shown.
        if (leave != 0) return leave;
        PresentLcdDrell();
        if (ScreenMustLeave(g_LcdPortDrell)) return 0;
    }
}
