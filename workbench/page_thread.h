#pragma once

#include <functional>

#include "platform/panel_sink.h"
#include "screens/common/screen_thread.h"
#include "workbench/device_pages.h"

// The screen thread of the shown device page: a show starts the page's program from its
// defaults, any hide stops it. `pumpEvents` keeps the window's events going while a stop
// waits for the thread.
class PageThread {
public:
    explicit PageThread(std::function<void()> pumpEvents) : pumpEvents_(std::move(pumpEvents)) {}

    // `sink` is where the page's present puts the panel; it outlives the thread.
    void show(const DevicePage& page, platform::PanelSink* sink);
    void hide();
    // The window's end: with a program still running the screenshot is asked for first, so
    // the thread saves it on its way out; then the thread is stopped and joined.
    void exit();

    bool running() const { return thread_.running(); }

private:
    std::function<void()> pumpEvents_;
    ScreenThread thread_;
};

// The driver of a page's screen thread, by its loop.
void RunPageProgram(const DevicePage& page, platform::PanelSink* sink);
