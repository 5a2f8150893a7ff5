/*
 * Serves at most one raised tick flag a call, so one pass of a screen's loop does one piece of
 * periodic work and the other flags stay raised for later calls.
 */
#include "screens/drell/tick_chain.h"

#include "lcd/tick_flags.h"
#include "screens/common/save_countdown.h"
#include "screens/common/screen_pass.h"

void DrellServeTickChain(const DrellTickChain& chain, const DrellTickState& state,
                         const std::function<void()>& every20ms) {
    if (TakeTick(g_Tick20ms)) {
        if (every20ms) every20ms();
    } else if (TakeTick(g_Tick100ms)) {
        DrellCountDownHighlight(chain.bar, state.highlight);
    } else if (TakeTick(g_Tick200ms)) {
        CountDownSaveDelay();
        DrellTesterReadout(chain.tester, state.tester);
    } else if (TakeTick(g_Tick500ms)) {
        DrellFollowSetPoints(chain.setFields);
        DrellMeasReadouts(chain.meas, state.meas);
        DrellPortReadouts(chain.ports, chain.charging);
    } else if (chain.clockFields != nullptr && TakeTick(g_SecondTick)) {
        DrellDrawSetField(*chain.clockFields, DrellSetField::kClock);
    }
}
