#include "app/mirror_screen_thread.h"

#include <cstdio>

#include "app/mirror_panels.h"
#include "app/mirror_program_stop.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "platform/sleep.h"
#include "screens/6240/main_menu.h"
#include "screens/6240/screen_tables.h"
#include "screens/common/running_program.h"

namespace {

constexpr std::uint32_t kPanelPassMs = 20;
constexpr std::uint32_t kAfterStopMs = 100;

void StartDrawing(platform::PanelSink* panel) {
    ClearKeyQueue();
    g_LcdPort6240.presentTarget = panel;
    g_LcdWidth = 480;
    g_LcdHeight = 320;
    g_pLcdDC = &g_LcdPort6240.canvas;
    SetRunningProgram(&g_LcdPort6240, PresentLcd6240);
}

void StopDrawing() {
    SetRunningProgram(nullptr, nullptr);
    g_LcdPort6240.presentTarget = nullptr;
}

bool InBootLoader(const KestrinBox& box) { return box.BoxInfo().Mode() == box_mode::kBootLoader; }

// The no-device panel until the link is ready; false when the thread must end.
bool ShowNoDevice(const KestrinBox& box) {
    DrawNoDevicePanel();
    while (!box.IsBulkReady()) {
        platform::sleepMs(kPanelPassMs);
        PresentLcd6240();
        if (g_bScreenRun == 0) return false;
    }
    return true;
}

// The boot-loader panel while the box stays ready in its boot loader.
bool ShowBootLoader(const KestrinBox& box) {
    DrawBootLoaderPanel();
    do {
        platform::sleepMs(kPanelPassMs);
        PresentLcd6240();
        if (g_bScreenRun == 0) return false;
    } while (box.IsBulkReady() && InBootLoader(box));
    return true;
}

// The instrument's screens until the box goes away; false when the thread must end.
bool RunProgram(KestrinBox& box, MirrorWindowLink& window) {
    box.SysReadScreen(true);
    const BOX_INFO info = box.BoxInfo();
    char status[48];
    std::snprintf(status, sizeof status, "%s\r\nVersion:%d", info.Mode() != box_mode::kBootLoader ? "APP" : "IAP",
                  info.Version());
    window.setStatusText(status);
    MirrorProgramStop& stop = TheMirrorProgramStop();
    stop.enter();
    for (;;) {
        if (g_bScreenRun == 0) {
            stop.left();
            return false;
        }
        window.setPollEnabled(true);
        if (g_ScreenIndex >= kSupply6240MirrorScreenCount) g_ScreenIndex = 0;
        const std::int32_t result = g_Supply6240MirrorScreens[g_ScreenIndex]();
        if (g_LcdPort6240.stopFlag != 0) break;
        if (result == SCREEN_RET_MENU) {
            g_ScreenIndex = kSupply6240MenuIndex;
            Supply6240MainMenu();
        }
    }
    stop.left();
    window.setPollEnabled(false);
    platform::sleepMs(kAfterStopMs);
    return true;
}

}  // namespace

void RunScreen(KestrinBox& box, MirrorWindowLink& window, platform::PanelSink* panel) {
    StartDrawing(panel);
    g_ScreenIndex = 0;
    g_Language = 1;
    window.setPollEnabled(false);
    for (;;) {
        if (!box.IsBulkReady() && !ShowNoDevice(box)) break;
        if (InBootLoader(box)) {
            if (!ShowBootLoader(box)) break;
            continue;
        }
        if (!RunProgram(box, window)) break;
    }
    StopDrawing();
}

int MirrorThreadProc(KestrinBox& box, MirrorWindowLink& window, platform::PanelSink* panel) {
    g_bScreenThreadDone = 0;
    RunScreen(box, window, panel);
    g_bScreenThreadDone = 1;
    return 0;
}
