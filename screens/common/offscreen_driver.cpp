/*
 * Runs a screen to its end on the calling thread with simulated time in place of a window. The
 * timer is installed as the port's present target, so the screen's own presents drive the clock:
 * an idle present raises the next tick, and the one after the last tick drops g_bScreenRun. The
 * result is the port's own canvas, which the next run on that port replaces.
 */
#include "screens/common/offscreen_driver.h"

#include "lcd/screen_control.h"
#include "lcd/screen_wake.h"
#include "lcd/tick_cascade.h"
#include "platform/panel_sink.h"

namespace {

class SimulatedTimer final : public platform::PanelSink {
public:
    SimulatedTimer(int ticks, const std::function<void(int)>& onTick) : ticks_(ticks), onTick_(onTick) {}

    bool present(const platform::Canvas&, int, int, const platform::PanelPlacement&) override {
        if (ScreenWorkNoted()) return true;  // the screen goes on serving what is due
        // With ticks_ at 2, the first two idle presents raise ticks 1 and 2 and the third ends the
        // run.
        if (elapsed_ >= ticks_) {
            g_bScreenRun = 0;
        } else {
            ++elapsed_;
            if (onTick_) onTick_(elapsed_);
            RaiseTickFlags(kOffscreenCascade, static_cast<std::uint32_t>(elapsed_));
        }
        // Wakes the screen after a tick and after the run is dropped alike, so its wait at the end
        // of the pass returns and it sees the change.
        WakeScreen();
        return true;
    }

private:
    int ticks_;
    // Held by reference, so the caller's function must outlive the run.
    const std::function<void(int)>& onTick_;
    int elapsed_ = 0;
};

}  // namespace

const platform::Canvas& RenderScreenOffscreen(const ScreenProgram& program, std::uint16_t screenIndex, int ticks,
                                              const std::function<void(int tick)>& onTick,
                                              const std::function<void()>& afterDefaults) {
    SimulatedTimer timer(ticks, onTick);
    program.port->canvas = platform::Canvas(program.panelWidth, program.panelHeight, 0);
    if (program.secondLayer) program.port->layerCanvas = platform::Canvas(program.panelWidth, program.panelHeight, 0);
    program.port->panelRect = PanelRect{0, 0, program.panelWidth, program.panelHeight};
    g_bScreenRun = 1;  // no window here to raise it
    StartScreenProgram(program, &timer);
    if (afterDefaults) afterDefaults();
    // Set after StartScreenProgram, whose defaults may write g_ScreenIndex themselves.
    g_ScreenIndex = screenIndex;
    if (screenIndex < program.screenCount) {
        program.screens[screenIndex]();
    } else if (program.menu != nullptr) {
        program.menu();
    }
    // Also takes the sink out of the port, which must happen before the local timer is destroyed.
    FinishScreenProgram(program);
    return program.port->canvas;
}
