/*
 * Holds one port for each screen program and copies its canvas to the hosting window at a fixed
 * place. It also hands over between the cable and hot-air programs through their stop flags: the
 * window's half raises the other program's flag, and the screen thread's half waits, then clears
 * its own.
 */
#include "lcd/display_ports.h"

#include "platform/sleep.h"

LCD_PORT g_LcdPortFenn48;
LCD_PORT g_LcdPortBQN5214;
LCD_PORT g_LcdPort6240;
LCD_PORT g_LcdPortOssel;
LCD_PORT g_LcdPortDrell;
LCD_PORT g_LcdPortKalderCable;
LCD_PORT g_LcdPortStation826;
LCD_PORT g_LcdPortHotAir617;
LCD_PORT g_LcdPortBrann;

namespace {

constexpr platform::COLORREF kKeyGrey = 0xC8C8C8;

bool presentPort(const LCD_PORT& port, platform::PanelPlacement placement) {
    // Without a hosting window there is nothing to draw on, and the caller learns that from false.
    if (port.presentTarget == nullptr) return false;
    return port.presentTarget->present(port.canvas, port.panelRect.width(), port.panelRect.height(), placement);
}

// A transparent copy to a fixed place of the window, stretched when the sizes differ.
bool presentKeyed(const LCD_PORT& port, int x, int y, int w, int h, platform::COLORREF key = kKeyGrey) {
    return presentPort(port, platform::PanelPlacement{x, y, w, h, key});
}

}  // namespace

// The mirror window shows every colour: a plain 1:1 copy.
bool PresentLcd6240() {
    const LCD_PORT& port = g_LcdPort6240;
    // The empty last field means no key colour, so grey pixels are copied too.
    return presentPort(port, platform::PanelPlacement{10, 10, port.panelRect.width(), port.panelRect.height(), {}});
}

bool PresentLcdFenn48() { return presentKeyed(g_LcdPortFenn48, 20, 10, 854, 480); }
// This panel passes its own key, so pixels of the default grey are not keyed out here.
bool PresentLcdBQN5214() { return presentKeyed(g_LcdPortBQN5214, 20, 10, 480, 320, 0x646464); }
bool PresentLcdOssel() { return presentKeyed(g_LcdPortOssel, 20, 10, 480, 320); }
bool PresentLcdDrell() { return presentKeyed(g_LcdPortDrell, 10, 10, 800, 480); }
bool PresentLcdKalderCable() { return presentKeyed(g_LcdPortKalderCable, 45, 67, 240, 320); }
bool PresentLcdRVt826() { return presentKeyed(g_LcdPortStation826, 40, 40, 320, 240); }
bool PresentLcdPyrrin() { return presentKeyed(g_LcdPortHotAir617, 20, 10, 480, 320); }
bool PresentLcdBrann() { return presentKeyed(g_LcdPortBrann, 40, 40, 320, 240); }

namespace {

constexpr int kCablePage = 2;
constexpr int kHotAirPage = 4;
constexpr std::uint32_t kHandOverMs = 500;
constexpr std::uint32_t kHandOverStepMs = 20;

}  // namespace

// Only raises a flag and never waits, so the window's thread can call it. The shown page's own
// flag stays as it was until FinishScreenProgramSwitch clears it.
int SwitchScreenProgram(int page) {
    if (page == kCablePage) {
        g_LcdPortHotAir617.stopFlag = 1;
        return 0;
    }
    if (page == kHotAirPage) g_LcdPortKalderCable.stopFlag = 1;
    return page;
}

bool FinishScreenProgramSwitch(int page, bool (*goOn)()) {
    if (page != kCablePage && page != kHotAirPage) return true;
    // 25 steps of 20 ms make up the 500 ms, so an ended goOn is noticed within about one step.
    for (std::uint32_t waited = 0; waited < kHandOverMs; waited += kHandOverStepMs) {
        if (!goOn()) return false;
        platform::sleepMs(kHandOverStepMs);
    }
    // Asked once more because goOn may have ended during the last sleep; the flag then stays
    // raised.
    if (!goOn()) return false;
    (page == kCablePage ? g_LcdPortKalderCable : g_LcdPortHotAir617).stopFlag = 0;
    return true;
}
