#pragma once

#include <functional>
#include <thread>

// The one screen thread of a window, started and stopped from the UI thread. The window
// clears the done flag and raises g_bScreenRun before the thread exists, so a stop that
// follows at once, or a driver that ends before the stop, can never leave the window waiting.
class ScreenThread {
public:
    ScreenThread() = default;
    ScreenThread(const ScreenThread&) = delete;
    ScreenThread& operator=(const ScreenThread&) = delete;
    ~ScreenThread();

    // `driver` runs on the new thread and sets g_bScreenThreadDone last. A thread still
    // running is stopped first.
    void start(std::function<void()> driver, const std::function<void()>& pumpEvents);

    // Drops g_bScreenRun, wakes the screen and joins, calling `pumpEvents` (the window's event
    // loop) while the driver has not finished, since it may wait for the UI thread. Returns at
    // once when no thread was started.
    void stop(const std::function<void()>& pumpEvents);

    bool running() const { return thread_.joinable(); }

private:
    std::thread thread_;
};
