#include "screens/common/screen_driver.h"

#include "lcd/key_queue.h"
#include "lcd/panel.h"

void StartScreenProgram(const ScreenProgram& program, platform::PanelSink* window) {
    g_bScreenThreadDone = 0;
    ClearKeyQueue();
    program.port->presentTarget = window;
    g_LcdWidth = program.panelWidth;
    g_LcdHeight = program.panelHeight;
    g_pLcdDC = &program.port->canvas;
    SetRunningProgram(program.port, program.present);
    if (program.writeDefaults != nullptr) program.writeDefaults();
    g_bScreenRun = 1;
    program.port->stopFlag = 0;
}

std::int32_t RunScreenPass(const ScreenProgram& program) {
    if (g_ScreenIndex >= program.screenCount) g_ScreenIndex = 0;
    const std::int32_t result = program.screens[g_ScreenIndex]();
    if (result == SCREEN_RET_MENU && program.menu != nullptr) program.menu();
    return result;
}

void RunScreenLoop(const ScreenProgram& program) {
    while (g_bScreenRun != 0) RunScreenPass(program);
}

void FinishScreenProgram(const ScreenProgram& program) {
    if (g_bSnapshotOnExit != 0) LcdSaveScreenshot(program.screenshotSwapFlag);
    program.port->presentTarget = nullptr;
    SetRunningProgram(nullptr, nullptr);
    g_bScreenThreadDone = 1;
}

void RunScreenProgram(const ScreenProgram& program, platform::PanelSink* window) {
    StartScreenProgram(program, window);
    RunScreenLoop(program);
    FinishScreenProgram(program);
}
