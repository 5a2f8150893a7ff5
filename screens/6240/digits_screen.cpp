/*
 * Runs the Digits screen: it draws the layout once, then loops over toast, timed readouts, one key
 * and the transfer to the panel until a key or the program's stop ends it. The display cache and
 * the two readout states decide which numbers are drawn again, while keys redraw their parts
 * through kDigitsKeys.
 */
#include "screens/6240/digits_screen.h"

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/6240/digits_layout.h"
#include "screens/6240/set_point_keys.h"
#include "screens/common/save_countdown.h"
#include "screens/common/screen_pass.h"
#include "screens/common/toast.h"

namespace {

const SetPointKeyScreen kDigitsKeys = {.knobs = KnobScreen::kDigits,
                                       .memoryBoxes = &kDigitsMemoryBoxes,
                                       .protectionMark = &kDigitsProtectionMark,
                                       .outputMark = &kDigitsOutputMark,
                                       .drawSetVoltage = DigitsDrawSetVoltage,
                                       .drawSetCurrent = DigitsDrawSetCurrent,
                                       .drawVoltageKnobMark = DigitsDrawVoltageKnobMark,
                                       .drawCurrentKnobMark = DigitsDrawCurrentKnobMark};

}  // namespace

std::int32_t Supply6240DigitsScreen() {
    // Fresh on each visit, so the voltage and current are pending and get drawn on the first tick.
    PortReadoutState ports;
    MainReadoutState readouts;
    ClearKeyQueue();
    DigitsDrawLayout();
    // Empties the cached slots, since the layout has just painted over the numbers they stand for.
    g_DisplayCache.fill(0xFF);
    g_ToastCountdown = 0;
    for (;;) {
        if (g_ToastCountdown != 0) ToastShow();
        if (TakeTick(g_Tick200ms)) {
            DrawMainReadouts(kDigitsMainReadouts, readouts);
            DrawPortReadouts(kDigitsPortReadouts, ports);
            CountDownSaveDelay();
        }
        // A nonzero result leaves at once, without presenting; 0 means stay, and as a return value
        // it is kept for the stop below.
        const std::int32_t leave = ServeSetPointKey(PopKey(), kDigitsKeys, readouts);
        if (leave != 0) return leave;
        PresentLcd6240();
        if (ScreenMustLeave(g_LcdPort6240)) return 0;
    }
}
