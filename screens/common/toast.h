#pragma once

#include <cstdint>

#include "platform/shared_value.h"

// The message box drawn over the panel for about a second (five 200 ms ticks).
extern platform::SharedValue<std::int32_t> g_ToastMessage;    // 0..25
extern platform::SharedValue<std::int32_t> g_ToastType;       // 0..3
extern platform::SharedValue<std::int32_t> g_ToastCountdown;  // 200 ms ticks left; 0: none pending

constexpr int kToastMessageCount = 26;
constexpr int kToastTypeCount = 4;
constexpr int kToastLanguageCount = 4;

// Stores the message and its type and sets the countdown to 5; replaces a pending one.
void ToastPost(std::int32_t message, std::int32_t type);

// Draws the posted message and waits, presenting the running program's panel, until the
// countdown has run out; then restores the panel under the box and empties the key queue.
// Leaves at once, without restoring, when g_bScreenRun drops or the program's stop flag rises.
void ToastShow();
