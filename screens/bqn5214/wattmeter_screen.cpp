/*
 * Draws the panel once, then loops until the key handler yields a result, which is returned, or
 * the port makes the screen leave, which returns 0. The edit countdowns live in this function: the
 * key handler receives them by reference, the 500 ms tick reads them and the 200 ms tick runs them
 * down.
 */
#include "screens/bqn5214/wattmeter_screen.h"

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/charging_animation.h"
#include "screens/bqn5214/wattmeter_keys.h"
#include "screens/bqn5214/wattmeter_layout.h"
#include "screens/bqn5214/wattmeter_readouts.h"
#include "screens/common/screen_pass.h"

std::int32_t BQN5214WattMeterScreen() {
    using namespace bqn5214::wattmeter;
    DrawLayout();
    EditCountdowns countdowns;
    bqn5214::ChargingAnimation charging({.qcX = 18, .qcY = 150, .pdX = 18, .pdY = 242});
    // Empties all slots, so the first 500 ms tick draws each readout on the fresh panel.
    g_DisplayCache.fill(0xFF);
    for (;;) {
        if (TakeTick(g_SecondTick)) {
            DrawClock();
            DrawCounters();
        }
        if (TakeTick(g_Tick500ms)) DrawReadouts(countdowns);
        if (TakeTick(g_Tick200ms)) {
            CountDownEdits(countdowns);
            charging.step();
        }
        if (const auto result = HandleKey(PopKey(), countdowns)) return *result;
        PresentLcdBQN5214();
        if (ScreenMustLeave(g_LcdPortBQN5214)) return 0;
    }
}
