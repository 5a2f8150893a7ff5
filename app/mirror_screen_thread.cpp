#include "app/mirror_screen_thread.h"

#include <cstdio>

#include "app/mirror_panels.h"
#include "app/mirror_program_stop.h"
#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "platform/sleep.h"
#include "screens/6240/screen_tables.h"
#include "screens/6240/supply6240_program.h"
#include "screens/common/screen_driver.h"

namespace {

constexpr std::uint32_t kPanelPassMs = 20;
constexpr std::uint32_t kAfterStopMs = 100;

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
bool RunProgram(KestrinBox& box, MirrorWindowLink& window, const ScreenProgram& program) {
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
        const std::int32_t result = RunIndexedScreen(program);
        if (program.port->stopFlag != 0) break;
        if (result == SCREEN_RET_MENU) {
            // The menu keeps its table place, so a menu left on a stop shows again after it.
            g_ScreenIndex = kSupply6240MenuIndex;
            program.menu();
        }
    }
    stop.left();
    window.setPollEnabled(false);
    platform::sleepMs(kAfterStopMs);
    return true;
}

}  // namespace

void RunScreen(KestrinBox& box, MirrorWindowLink& window, platform::PanelSink* panel) {
    const ScreenProgram& program = Supply6240MirrorProgram();
    StartDrawing(program, panel);
    g_ScreenIndex = 0;
    g_Language = 1;
    window.setPollEnabled(false);
    for (;;) {
        if (!box.IsBulkReady() && !ShowNoDevice(box)) break;
        if (InBootLoader(box)) {
            if (!ShowBootLoader(box)) break;
            continue;
        }
        if (!RunProgram(box, window, program)) break;
    }
    StopDrawing(program);
}

int MirrorThreadProc(KestrinBox& box, MirrorWindowLink& window, platform::PanelSink* panel) {
    g_bScreenThreadDone = 0;
    RunScreen(box, window, panel);
    g_bScreenThreadDone = 1;
    return 0;
}
