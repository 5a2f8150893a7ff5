/*
 * Starts and stops a window's screen thread through the shared run and done flags. Starting stops
 * the old thread first, since assigning over a joinable std::thread terminates the program.
 */
#include "screens/common/screen_thread.h"

#include "lcd/screen_control.h"
#include "lcd/screen_wake.h"

ScreenThread::~ScreenThread() {
    // No event loop is at hand here, so the wait just yields.
    stop([] { std::this_thread::yield(); });
}

void ScreenThread::start(std::function<void()> driver, const std::function<void()>& pumpEvents) {
    stop(pumpEvents);
    g_bScreenThreadDone = 0;
    g_bScreenRun = 1;
    thread_ = std::thread(std::move(driver));
}

void ScreenThread::stop(const std::function<void()>& pumpEvents) {
    if (!thread_.joinable()) return;
    g_bScreenRun = 0;
    WakeScreen();
    while (g_bScreenThreadDone == 0) {
        pumpEvents();
        // Woken on each round, since the screen may have begun another wait.
        WakeScreen();
    }
    thread_.join();
}
