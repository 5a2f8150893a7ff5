#pragma once

#include <cstdint>

#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "lcd/screen_wake.h"
#include "platform/shared_value.h"

// The steps every screen pass shares.

// Tick work: true, and the flag cleared, when it was raised.
template <typename T>
bool TakeTick(platform::SharedValue<T>& flag) {
    if (flag.load() == 0) return false;
    flag = T{0};
    NoteScreenWork();
    return true;
}

// The length of the beep of an accepted key action.
constexpr std::uint32_t kKeyBeepMs = 100;
void KeyBeep();

// The last step of a pass: unless the pass served a tick, waits for the next tick, key or
// stop (so an idle screen sleeps); then true when the screen must return 0.
bool ScreenMustLeave(const LCD_PORT& port);
