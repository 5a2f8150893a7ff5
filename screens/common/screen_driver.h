#pragma once

#include <cstddef>
#include <cstdint>

#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "platform/panel_sink.h"
#include "screens/common/running_program.h"

// What a driver needs to know of one screen program.
struct ScreenProgram {
    const SCREEN_FUNC* screens = nullptr;  // indexed by g_ScreenIndex
    std::size_t screenCount = 0;
    SCREEN_FUNC menu = nullptr;  // run on SCREEN_RET_MENU; sets g_ScreenIndex; may be null
    LCD_PORT* port = nullptr;
    PresentFunction present = nullptr;
    void (*writeDefaults)() = nullptr;  // g_ScreenIndex, g_Language, set points, memories
    std::uint16_t panelWidth = 0;
    std::uint16_t panelHeight = 0;
    int screenshotSwapFlag = 0;  // passed to LcdSaveScreenshot
    bool secondLayer = false;    // composes on the port's layer canvas too
    SCREEN_FUNC setup = nullptr;  // the paged loop's setup screen, run after every screen
};

// Key queue cleared, the window's sink taken into the port, drawing state pointed at the
// canvas at the panel's size, the program recorded as running. Run and stop flags untouched.
void StartDrawing(const ScreenProgram& program, platform::PanelSink* window);

// The running program forgotten and the window's sink released.
void StopDrawing(const ScreenProgram& program);

// Before the first screen: done flag cleared, StartDrawing, defaults written, stop cleared.
// g_bScreenRun is the window's: it raises it before the thread starts, so a hide that comes
// first is never undone by the thread.
void StartScreenProgram(const ScreenProgram& program, platform::PanelSink* window);

// One call of the table: an index at or past its end becomes 0 (written back). Returns the
// screen's result.
std::int32_t RunIndexedScreen(const ScreenProgram& program);

// RunIndexedScreen; a SCREEN_RET_MENU result runs the menu. Returns the screen's result.
std::int32_t RunScreenPass(const ScreenProgram& program);

// Passes while g_bScreenRun is set; results other than SCREEN_RET_MENU are dropped.
void RunScreenLoop(const ScreenProgram& program);

// The loop of a program whose menu runs before every screen, while g_bScreenRun is set: the
// menu, then, unless the run dropped in it, RunIndexedScreen. Every result is dropped.
void RunMenuFirstScreenLoop(const ScreenProgram& program);

// What the pause check of a paged program found.
enum class PauseResult {
    kGoOn,       // the stop flag was clear
    kRestarted,  // the flag fell: the program starts again from its defaults
    kEnded,      // g_bScreenRun dropped
};

// On the program's own stop flag: while it and g_bScreenRun are both up, sleeps 200 ms at a
// time; when only the flag falls, starts the program again (StartScreenProgram with the
// same window: key queue cleared, defaults written, flag cleared).
PauseResult PauseCheck(const ScreenProgram& program, platform::PanelSink* window);

// The loop of a paged program, while g_bScreenRun is set: the screen g_ScreenIndex names
// (none for an index past the table, which is left as it is), the pause check, the setup
// screen, the pause check. A restart begins the next pass; a dropped run ends the loop.
void RunPagedScreenLoop(const ScreenProgram& program, platform::PanelSink* window);

// After: the screenshot when asked for, StopDrawing, the done flag set last.
void FinishScreenProgram(const ScreenProgram& program);

// The three in order: the whole driver of a screen thread.
void RunScreenProgram(const ScreenProgram& program, platform::PanelSink* window);

// The same with the menu-first loop.
void RunMenuFirstScreenProgram(const ScreenProgram& program, platform::PanelSink* window);

// The same with the paged loop.
void RunPagedScreenProgram(const ScreenProgram& program, platform::PanelSink* window);
