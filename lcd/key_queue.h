#pragma once

#include <atomic>
#include <cstdint>

// The 16-slot key queue between the one producer (the UI thread) and the screen thread.
// The producer stores the slot, then publishes the write index with release; the
// consumer reads it with acquire. Only PushKey writes the write index and only the
// consumer (PopKey, ClearKeyQueue) writes the read index.
constexpr std::uint32_t kKeyQueueSlots = 16;

extern std::uint8_t g_KeyQueue[kKeyQueueSlots];
extern std::atomic<std::uint32_t> g_KeyWriteIndex;
extern std::atomic<std::uint32_t> g_KeyReadIndex;

// Drops every pending key by moving the read index up to the write index.
void ClearKeyQueue();
// 1 when queued, 0 when 16 keys are pending; the low byte of the code is stored.
int PushKey(std::uint32_t code);
// The next key, or 0 when none is pending. A key taken counts as work of the pass.
std::uint8_t PopKey();
