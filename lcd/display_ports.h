#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/panel_sink.h"
#include "platform/shared_value.h"

// Where a panel lies in its window's client area; its width and height are the canvas size.
struct PanelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
};

// The link between one screen program, its canvas and the window that shows it.
struct LCD_PORT {
    platform::PanelSink* presentTarget = nullptr;  // the hosting window, taken by the screen thread
    PanelRect panelRect;
    platform::Canvas canvas;       // layer 0
    platform::Canvas layerCanvas;  // layer 1 (the 800 x 480 program only)
    platform::SharedValue<std::int32_t> stopFlag;  // non-zero: every screen leaves after its pass
};

extern LCD_PORT g_LcdPortFenn48;
extern LCD_PORT g_LcdPortBQN5214;
extern LCD_PORT g_LcdPort6240;
extern LCD_PORT g_LcdPortOssel;
extern LCD_PORT g_LcdPortDrell;
extern LCD_PORT g_LcdPortKalderCable;
extern LCD_PORT g_LcdPortStation826;
extern LCD_PORT g_LcdPortHotAir617;
extern LCD_PORT g_LcdPortBrann;

// Each copies its program's canvas onto the hosting window; false when nothing was shown.
bool PresentLcdFenn48();
bool PresentLcdBQN5214();
bool PresentLcd6240();
bool PresentLcdOssel();
bool PresentLcdDrell();
bool PresentLcdKalderCable();
bool PresentLcdRVt826();
bool PresentLcdPyrrin();
bool PresentLcdBrann();

// The two programs that hand over to each other (the 240 x 320 cable and the 480 x 320
// hot-air station) switch in two halves, so that the window never waits. The window's half,
// as it shows `page` (2 the cable page, 4 the hot-air page): raises the other program's stop
// flag at once; returns the page, or 0 for the cable page.
int SwitchScreenProgram(int page);

// The shown page's screen thread, before its program starts: half a second for the other
// program to pause (while `goOn` holds, checked every 20 ms), then its own stop flag cleared.
// False when `goOn` ended the wait: the page's program is not to start. Nothing (true) for
// other pages.
bool FinishScreenProgramSwitch(int page, bool (*goOn)());
