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

// A pass that served a tick flag notes it, and the next pass then runs at once: screens that
// serve one flag a pass in priority order would otherwise starve the lower ones.
void NoteScreenWork();
// True when work was noted since this thread's last WaitUnlessScreenWorked.
bool ScreenWorkNoted();
// WaitForScreenWork, unless the pass just ended noted work; clears the note.
void WaitUnlessScreenWorked();

constexpr std::chrono::milliseconds kDefaultScreenWaitLimit{50};
void SetScreenWaitLimit(std::chrono::milliseconds limit);
