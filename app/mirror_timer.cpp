/*
 * Polls the box when allowed, then raises the tick flags and wakes the screens whether or not a
 * poll took place.
 */
#include "app/mirror_timer.h"

#include "lcd/screen_wake.h"
#include "lcd/tick_cascade.h"

platform::SharedValue<std::int32_t> g_MirrorTicks;

void MirrorTimerTick(KestrinBox& box, bool pollEnabled, PollBackoff& backoff) {
    if (pollEnabled && box.IsBulkOpen()) {
        const BOX_INFO info = box.BoxInfo();
        // due() comes last because it counts the tick: ticks barred by the other conditions do not
        // shorten the back-off.
        if (info.Mode() != 0 && info.Version() >= kFirstPolledFirmware && backoff.due()) {
            backoff.record(box.TryReadScreen());
        }
    }
    RaiseTickFlags(kMirrorTimerCascade, static_cast<std::uint32_t>(++g_MirrorTicks));
    WakeScreen();
}
