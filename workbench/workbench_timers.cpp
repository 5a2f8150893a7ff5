/*
 * Looks up a fired timer's id and advances the simulation by that timer's period.
 */
#include "workbench/workbench_timers.h"

#include "lcd/simulation_tick.h"

void OnWorkbenchTimer(int id, bool linkSuppliesReadings) {
    for (const WorkbenchTimer& timer : kWorkbenchTimers) {
        // An id not in the table falls through the loop without any tick.
        if (timer.id != id) continue;
        if (linkSuppliesReadings) {
            SimulationTickWithoutReadings(timer.periodMs);
        } else {
            SimulationTick(timer.periodMs);
        }
    }
}
