/*
 * Runs the multimeter screen: it draws the layout once, then loops over toast or reading, one key
 * and the display until a key or the system ends it. A function key changes the tester's mode and
 * the header, while the reading follows the function the tester itself reports.
 */
#include "screens/drell/multimeter_screen.h"

#include "lcd/display_ports.h"
#include "lcd/hardware_hooks.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/multimeter_layout.h"
#include "screens/drell/multimeter_reading.h"
#include "screens/drell/toast_request.h"

namespace {

constexpr std::int32_t kTesterChannel = 1;

void ChooseFunction(std::uint8_t function) {
    // While the tester is not ready the key only beeps; mode, hardware and header stay as they
    // are.
    if (g_TesterReady != 0) {
        g_TesterMode = function;
        g_TesterModeChanged = 1;
        SetHardwareMode(kTesterChannel, function, 0);
        DrellDrawFunctionHeader(function);
    }
    KeyBeep();
}

std::int32_t ServeKey(std::uint8_t key) {
    if (key == KEY_F1 || key == KEY_F1_HOLD) {
        KeyBeep();
        return SCREEN_RET_MENU;
    }
    // Needs press and hold codes to alternate without gaps from KEY_F2: F3 and its hold are 2 and
    // 3 further on, and both halve to row 1.
    if (key >= KEY_F2 && key <= KEY_F5_HOLD) ChooseFunction(kDrellMeterFunctions[(key - KEY_F2) / 2].code);
    return 0;
}

}  // namespace

std::int32_t DrellMultiMeterScreen() {
    ClearKeyQueue();
    DrellMultiMeterLayout();
    g_DrellToastRequest = 0;
    g_DrellState.meterReading.drawn = false;
    for (;;) {
        // A pending toast takes this pass's turn, so the 100 ms tick is not taken until a later
        // one.
        if (g_DrellToastRequest != 0) {
            DrellShowRequestedToast();
        } else if (TakeTick(g_Tick100ms)) {
            DrellMultiMeterReadout(g_DrellState.meterReading);
        }
        const std::int32_t leave = ServeKey(PopKey());
        if (leave != 0) return leave;
        PresentLcdDrell();
        if (ScreenMustLeave(g_LcdPortDrell)) return 0;
    }
}
