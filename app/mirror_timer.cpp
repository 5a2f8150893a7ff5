#include "app/mirror_timer.h"

#include "lcd/screen_wake.h"
#include "lcd/tick_flags.h"

platform::SharedValue<std::int32_t> g_MirrorTicks;

void MirrorTimerTick(KestrinBox& box, bool pollEnabled, PollBackoff& backoff) {
    if (pollEnabled && box.IsBulkOpen()) {
        const BOX_INFO info = box.BoxInfo();
        if (info.Mode() != 0 && info.Version() >= kFirstPolledFirmware && backoff.due()) {
            backoff.record(box.TryReadScreen());
        }
    }
    // Numbered from 0, so that the 5th tick is the first of 100 ms and the 50th the first second.
    const std::int32_t n = g_MirrorTicks++;
    g_Tick20ms = 1;
    if (n % 5 == 4) {
        ++g_Tick100msCount;
        g_Tick100ms = 1;
    }
    if (n % 10 == 9) g_Tick200ms = 1;
    if (n % 25 == 24) g_Tick500ms = 1;
    if (n % 50 == 49) {
        g_MenuSecondTick = 1;
        g_SecondTick = 1;
    }
    WakeScreen();
}
