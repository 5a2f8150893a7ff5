#include "lcd/screen_wake.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace {

std::mutex g_wakeMutex;
std::condition_variable g_wakeCondition;
std::uint64_t g_wakeCount = 0;  // guarded by g_wakeMutex
std::chrono::milliseconds g_waitLimit = kDefaultScreenWaitLimit;  // guarded by g_wakeMutex

// Each screen thread keeps the count it has served, so two programs never take each other's wakes.
thread_local std::uint64_t t_servedWakes = 0;
thread_local bool t_workNoted = false;

}  // namespace

void WakeScreen() {
    {
        const std::lock_guard lock(g_wakeMutex);
        ++g_wakeCount;
    }
    g_wakeCondition.notify_all();
}

void WaitForScreenWork() {
    std::unique_lock lock(g_wakeMutex);
    g_wakeCondition.wait_for(lock, g_waitLimit, [] { return g_wakeCount != t_servedWakes; });
    t_servedWakes = g_wakeCount;
}

void SetScreenWaitLimit(std::chrono::milliseconds limit) {
    const std::lock_guard lock(g_wakeMutex);
    g_waitLimit = limit;
}

void NoteScreenWork() { t_workNoted = true; }

bool ScreenWorkNoted() { return t_workNoted; }

void WaitUnlessScreenWorked() {
    if (!t_workNoted) WaitForScreenWork();
    t_workNoted = false;
}
