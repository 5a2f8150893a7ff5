#pragma once

#include <cstdint>

// The tick flags one tick source raises and how often, in ticks of that source: a flag rises
// on each tick whose number (the first tick is 1) is a multiple of its period; 0 never.
struct TickCascade {
    std::uint32_t every20ms = 0;
    std::uint32_t every50ms = 0;
    std::uint32_t every100ms = 0;
    bool counts100ms = false;    // g_Tick100msCount counts the 100 ms flags
    bool readiesSample = false;  // g_SampleReady rises with the 100 ms flag
    std::uint32_t every200ms = 0;
    std::uint32_t every500ms = 0;
    std::uint32_t everySecond = 0;  // g_SecondTick and g_MenuSecondTick
};

// The sources side by side. Where a table raises no second flags, the clock raises them
// (KeepRunCountersAndClock).

// The mirror window's 20 ms timer.
inline constexpr TickCascade kMirrorTimerCascade{
    .every20ms = 1,                    .every100ms = 5, .counts100ms = true,
    .every200ms = 10, .every500ms = 25, .everySecond = 50};
// The offscreen driver's simulated 20 ms timer: its 50 ms flag comes every 100 ms.
inline constexpr TickCascade kOffscreenCascade{
    .every20ms = 1,   .every50ms = 5,  .every100ms = 5, .counts100ms = true,
    .every200ms = 10, .every500ms = 25, .everySecond = 50};
// Each HID telemetry read, counted as a tick of a 20 ms timer.
inline constexpr TickCascade kHidTelemetryCascade{
    .every20ms = 1,                    .every100ms = 5, .readiesSample = true,
    .every200ms = 10, .every500ms = 25};
// The workbench's three simulation timers, of 20, 50 and 100 ms. The simulation counts the
// 100 ms ticks too, so marks that move by the count move on the workbench.
inline constexpr TickCascade kSimulation20msCascade{.every20ms = 1};
inline constexpr TickCascade kSimulation50msCascade{.every50ms = 1};
inline constexpr TickCascade kSimulation100msCascade{
                                       .every100ms = 1, .counts100ms = true, .readiesSample = true,
    .every200ms = 2,  .every500ms = 5};

// True when tick number `tick` is a multiple of `period` (never for 0).
bool TickIsDue(std::uint32_t period, std::uint32_t tick);

// Raises the flags that tick number `tick` of a source with this cascade is due for.
void RaiseTickFlags(const TickCascade& cascade, std::uint32_t tick);
