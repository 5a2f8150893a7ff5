#pragma once

#include <chrono>

// Lets a screen thread sleep between passes instead of spinning: the tick sources and PushKey
// wake it, and a pass with nothing to do waits for the next wake.

// Called after tick flags were raised, a key was queued or a stop was asked for.
void WakeScreen();

// Returns once WakeScreen was called since this thread's last wait, and at the latest after the
// wait limit (so a flag raised without a wake still gets served). Keys left in the queue do
// not end it: a message box that lets them wait would spin.
void WaitForScreenWork();

// A pass that served a tick flag or took a key notes it, and the next pass then runs at once:
// screens that serve one flag or one key a pass would otherwise leave the rest waiting.
void NoteScreenWork();
// True when work was noted since this thread's last WaitUnlessScreenWorked.
bool ScreenWorkNoted();
// WaitForScreenWork, unless the pass just ended noted work; clears the note.
void WaitUnlessScreenWorked();

constexpr std::chrono::milliseconds kDefaultScreenWaitLimit{50};
void SetScreenWaitLimit(std::chrono::milliseconds limit);
