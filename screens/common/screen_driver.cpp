/*
 * Carries a screen program from start to finish on its thread, with three kinds of loop between a
 * shared start and a shared end. The loops choose the next screen through g_ScreenIndex, which
 * screens, menus and defaults may change, and they look at g_bScreenRun between calls, so a stop
 * takes effect once the running screen returns. The paged loop also honours the port's stop flag,
 * which pauses the program and then restarts it.
 */
#include "screens/common/screen_driver.h"

#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "platform/sleep.h"

namespace {

constexpr std::uint32_t kPauseStepMs = 200;

}  // namespace

void StartDrawing(const ScreenProgram& program, platform::PanelSink* window) {
    ClearKeyQueue();
    program.port->presentTarget = window;
    g_LcdWidth = program.panelWidth;
    g_LcdHeight = program.panelHeight;
    g_pLcdDC = &program.port->canvas;
    SetRunningProgram(program.port, program.present);
}

void StopDrawing(const ScreenProgram& program) {
    // Forgotten first, so RunningPort stops handing out this port before its sink is taken away.
    SetRunningProgram(nullptr, nullptr);
    program.port->presentTarget = nullptr;
}

void StartScreenProgram(const ScreenProgram& program, platform::PanelSink* window) {
    g_bScreenThreadDone = 0;
    StartDrawing(program, window);
    if (program.writeDefaults != nullptr) program.writeDefaults();
    program.port->stopFlag = 0;
}

std::int32_t RunIndexedScreen(const ScreenProgram& program) {
    // The table needs at least one screen, since a bad index falls back to entry 0 without a
    // further check.
    if (g_ScreenIndex >= program.screenCount) g_ScreenIndex = 0;
    return program.screens[g_ScreenIndex]();
}

std::int32_t RunScreenPass(const ScreenProgram& program) {
    const std::int32_t result = RunIndexedScreen(program);
    if (result == SCREEN_RET_MENU && program.menu != nullptr) program.menu();
    return result;
}

void RunScreenLoop(const ScreenProgram& program) {
    while (g_bScreenRun != 0) RunScreenPass(program);
}

void RunMenuFirstScreenLoop(const ScreenProgram& program) {
    while (g_bScreenRun != 0) {
        // Called without a null check, so a program run by this loop must have a menu.
        program.menu();
        if (g_bScreenRun == 0) return;
        RunIndexedScreen(program);
    }
}

PauseResult PauseCheck(const ScreenProgram& program, platform::PanelSink* window) {
    if (program.port->stopFlag == 0) return PauseResult::kGoOn;
    while (program.port->stopFlag != 0 && g_bScreenRun != 0) platform::sleepMs(kPauseStepMs);
    // Checked before the restart, so a run dropped during the pause ends without writing the
    // defaults again.
    if (g_bScreenRun == 0) return PauseResult::kEnded;
    StartScreenProgram(program, window);
    return PauseResult::kRestarted;
}

void RunPagedScreenLoop(const ScreenProgram& program, platform::PanelSink* window) {
    while (g_bScreenRun != 0) {
        if (g_ScreenIndex < program.screenCount) program.screens[g_ScreenIndex]();
        if (g_bScreenRun == 0) return;
        const PauseResult afterScreen = PauseCheck(program, window);
        if (afterScreen == PauseResult::kEnded) return;
        // Skips the setup, so the restarted program begins with the screen its defaults chose.
        if (afterScreen == PauseResult::kRestarted) continue;
        program.setup();
        if (g_bScreenRun == 0) return;
        // A restart needs no branch here, because the next pass begins with a screen anyway.
        if (PauseCheck(program, window) == PauseResult::kEnded) return;
    }
}

void FinishScreenProgram(const ScreenProgram& program) {
    if (g_bSnapshotOnExit != 0) LcdSaveScreenshot(program.screenshotSwapFlag);
    StopDrawing(program);
    // ScreenThread::stop pumps events until this flag is up and then joins, so work placed after
    // it would run while the window no longer serves the thread.
    g_bScreenThreadDone = 1;
}

void RunScreenProgram(const ScreenProgram& program, platform::PanelSink* window) {
    StartScreenProgram(program, window);
    RunScreenLoop(program);
    FinishScreenProgram(program);
}

void RunMenuFirstScreenProgram(const ScreenProgram& program, platform::PanelSink* window) {
    StartScreenProgram(program, window);
    RunMenuFirstScreenLoop(program);
    FinishScreenProgram(program);
}

void RunPagedScreenProgram(const ScreenProgram& program, platform::PanelSink* window) {
    StartScreenProgram(program, window);
    RunPagedScreenLoop(program, window);
    FinishScreenProgram(program);
}
