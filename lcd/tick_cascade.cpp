/*
 * Turns a source's tick number into raised flags; nothing here clears one, which is left to the
 * screen functions.
 */
#include "lcd/tick_cascade.h"

#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"

// Testing for 0 first keeps the modulo from dividing by zero; period 5 is due at ticks 5 and 10.
bool TickIsDue(std::uint32_t period, std::uint32_t tick) { return period != 0 && tick % period == 0; }

void RaiseTickFlags(const TickCascade& cascade, std::uint32_t tick) {
    if (TickIsDue(cascade.every20ms, tick)) g_Tick20ms = 1;
    if (TickIsDue(cascade.every50ms, tick)) g_Tick50ms = 1;
    if (TickIsDue(cascade.every100ms, tick)) {
        if (cascade.counts100ms) ++g_Tick100msCount;
        g_Tick100ms = 1;
        if (cascade.readiesSample) g_SampleReady = 1;
    }
    if (TickIsDue(cascade.every200ms, tick)) g_Tick200ms = 1;
    if (TickIsDue(cascade.every500ms, tick)) g_Tick500ms = 1;
    if (TickIsDue(cascade.everySecond, tick)) {
        g_MenuSecondTick = 1;
        g_SecondTick = 1;
    }
}
