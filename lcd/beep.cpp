/*
 * Passes the duration on to the platform's tone player at one fixed pitch.
 */
#include "lcd/beep.h"

#include "platform/tone.h"

void BeepMs(std::uint32_t durationMs) { platform::tone().play(1500, durationMs); }
