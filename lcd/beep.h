#pragma once

#include <cstdint>

// A 1500 Hz tone of the given length; blocks the calling thread while it sounds.
// It does not look at g_BeepOn: that setting only changes the speaker mark.
void BeepMs(std::uint32_t durationMs);
