/*
 * Moves the simulated clock before the pacer and hook run; a per-thread flag stops the hook
 * re-entering itself.
 */
#include "sim/sim_clock.h"

namespace sim {
namespace {

thread_local bool t_inHook = false;

}  // namespace

void SimSleeper::sleepMs(std::uint32_t ms) {
    clock_.advance(ms);
    slept_.fetch_add(ms);
    if (pacer_) pacer_();
    if (hook_ && !t_inHook) {
        t_inHook = true;
        hook_();
        t_inHook = false;
    }
}

}  // namespace sim
