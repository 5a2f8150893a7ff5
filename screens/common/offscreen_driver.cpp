#include "screens/common/offscreen_driver.h"

#include "lcd/screen_control.h"
#include "lcd/screen_wake.h"
#include "lcd/tick_flags.h"
#include "platform/panel_sink.h"

namespace {

void RaiseEveryTick() {
    g_Tick20ms = 1;
    g_Tick50ms = 1;
    g_Tick100ms = 1;
    ++g_Tick100msCount;
    g_Tick200ms = 1;
    g_Tick500ms = 1;
    g_SecondTick = 1;
    g_MenuSecondTick = 1;
}

class PassCounter final : public platform::PanelSink {
public:
    PassCounter(int passes, const std::function<void(int)>& beforePass) : passes_(passes), beforePass_(beforePass) {}

    bool present(const platform::Canvas&, int, int, const platform::PanelPlacement&) override {
        ++done_;
        if (done_ >= passes_) {
            g_bScreenRun = 0;
        } else {
            if (beforePass_) beforePass_(done_ + 1);
            RaiseEveryTick();
        }
        WakeScreen();
        return true;
    }

private:
    int passes_;
    const std::function<void(int)>& beforePass_;
    int done_ = 0;
};

}  // namespace

const platform::Canvas& RenderScreenOffscreen(const ScreenProgram& program, std::uint16_t screenIndex, int passes,
                                              const std::function<void(int pass)>& beforePass) {
    PassCounter counter(passes, beforePass);
    program.port->canvas = platform::Canvas(program.panelWidth, program.panelHeight, 0);
    program.port->panelRect = PanelRect{0, 0, program.panelWidth, program.panelHeight};
    StartScreenProgram(program, &counter);
    g_ScreenIndex = screenIndex;
    if (screenIndex < program.screenCount) {
        program.screens[screenIndex]();
    } else if (program.menu != nullptr) {
        program.menu();
    }
    FinishScreenProgram(program);
    return program.port->canvas;
}
