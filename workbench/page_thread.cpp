#include "workbench/page_thread.h"

#include "lcd/screen_control.h"

void RunPageProgram(const DevicePage& page, platform::PanelSink* sink) {
    const ScreenProgram& program = page.program();
    switch (page.loop) {
        case PageLoop::kTable: RunScreenProgram(program, sink); return;
        case PageLoop::kPaged: RunPagedScreenProgram(program, sink); return;
        case PageLoop::kMenuFirst: RunMenuFirstScreenProgram(program, sink); return;
    }
}

void PageThread::show(const DevicePage& page, platform::PanelSink* sink) {
    thread_.start([&page, sink] { RunPageProgram(page, sink); }, pumpEvents_);
}

void PageThread::hide() { thread_.stop(pumpEvents_); }

void PageThread::exit() {
    if (thread_.running() && g_bScreenThreadDone == 0) g_bSnapshotOnExit = 1;
    thread_.stop(pumpEvents_);
    g_bSnapshotOnExit = 0;
}
