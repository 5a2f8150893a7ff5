/*
 * Sounds the key beep and ends a screen pass, reading the run and stop flags after the wait so a
 * stop that woke it counts at once.
 */
#include "screens/common/screen_pass.h"

#include "lcd/beep.h"
#include "lcd/screen_wake.h"

void KeyBeep() { BeepMs(kKeyBeepMs); }

bool ScreenMustLeave(const LCD_PORT& port) {
    WaitUnlessScreenWorked();
    return g_bScreenRun == 0 || port.stopFlag != 0;
}
