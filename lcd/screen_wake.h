#pragma once

#include <chrono>

// Lets a screen thread sleep between passes instead of spinning: the tick sources and PushKey
// wake it, and a pass with nothing to do waits for the next wake.

// Called after tick flags were raised, a key was queued or a stop was asked for.
void WakeScreen();

// Returns once WakeScreen was called since this thread's last wait, at once while a key is
// pending, and at the latest after the wait limit (so a flag raised without a wake still
// gets served).
void WaitForScreenWork();

constexpr std::chrono::milliseconds kDefaultScreenWaitLimit{50};
void SetScreenWaitLimit(std::chrono::milliseconds limit);
