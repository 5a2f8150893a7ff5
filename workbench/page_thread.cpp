/*
 * Starts and stops the shown page's program on the screen thread and picks its loop driver. The
 * two sides talk through the g_b flags.
 */
#include "workbench/page_thread.h"

#include "lcd/display_ports.h"
#include "lcd/screen_control.h"

void RunPageProgram(const DevicePage& page, platform::PanelSink* sink) {
    // Hidden before the other program had its time to pause: this one never starts.
    if (!FinishScreenProgramSwitch(page.index, [] { return g_bScreenRun != 0; })) {
        // No loop driver runs on this path, so the end is reported here; exit() reads it.
        g_bScreenThreadDone = 1;
        return;
    }
    const ScreenProgram& program = page.program();
    switch (page.loop) {
        case PageLoop::kTable: RunScreenProgram(program, sink); return;
        case PageLoop::kPaged: RunPagedScreenProgram(program, sink); return;
        case PageLoop::kMenuFirst: RunMenuFirstScreenProgram(program, sink); return;
    }
}

void PageThread::show(const DevicePage& page, platform::PanelSink* sink) {
    // The page is captured by reference and must outlive the thread.
    thread_.start([&page, sink] { RunPageProgram(page, sink); }, pumpEvents_);
}

void PageThread::hide() { thread_.stop(pumpEvents_); }

void PageThread::exit() {
    if (thread_.running() && g_bScreenThreadDone == 0) g_bSnapshotOnExit = 1;
    thread_.stop(pumpEvents_);
    // Cleared only after the stop, so the ending thread can still see the request.
    g_bSnapshotOnExit = 0;
}
