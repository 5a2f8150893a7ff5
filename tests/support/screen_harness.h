#pragma once

// Runs a screen function on the test thread over a test canvas and drives it from a script
// keyed by pass number (a pass ends in the program's present function). For example:
//   ScreenHarness h(g_LcdPort6240, PresentLcd6240, 480, 320);
//   h.at(1).key(KEY_F1).ticks(kTick200ms); h.at(2).snapshot().stopRun(); EXPECT_EQ(h.run(Screen), 0);
// Beeps and sleeps are recorded, not performed; more than `watchdogPasses` passes fail the
// test and end the screen. Steps left unrun when the harness goes fail the test too.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "platform/canvas.h"
#include "platform/panel_sink.h"
#include "tests/support/recording_services.h"

namespace testing_support {

// The tick flags a step raises, as a mask.
enum TickMask : unsigned {
    kTick20ms = 1u << 0,
    kTick50ms = 1u << 1,
    kTick100ms = 1u << 2,  // with g_Tick100msCount
    kTick200ms = 1u << 3,
    kTick500ms = 1u << 4,
    kSecondTick = 1u << 5,  // with g_MenuSecondTick
};

// What happens in the present of one pass, in this order: the snapshot (what the pass drew),
// the keys, the tick flags, the action, then dropping g_bScreenRun.
class ScreenStep {
public:
    ScreenStep& key(std::uint8_t code);
    ScreenStep& keys(std::initializer_list<std::uint8_t> codes);
    ScreenStep& ticks(unsigned mask);
    ScreenStep& then(std::function<void()> action);  // change readings or globals
    ScreenStep& snapshot();
    ScreenStep& stopRun();

private:
    friend class ScreenHarness;
    std::vector<std::uint8_t> keys_;
    unsigned ticks_ = 0;
    std::vector<std::function<void()>> actions_;
    bool snapshot_ = false;
    bool stop_ = false;
};

// State that a program keeps between visits of its screens: each program's tests register
// its reset once (a namespace-scope ScreenStateReset), and every harness runs them all.
class ScreenStateReset {
public:
    explicit ScreenStateReset(void (*reset)());
};

// The shared runtime state (key queue, tick flags, screen index, language, display cache,
// message box) back to its start, then every registered program state.
void ResetScreenState();

class ScreenHarness {
public:
    static constexpr int kDefaultWatchdogPasses = 1000;

    // Resets the shared runtime state and the registered program state, points the drawing
    // target at the port's canvas (resized and filled) and the port at the harness's sink.
    ScreenHarness(LCD_PORT& port, bool (*present)(), int width, int height, platform::COLORREF fill = 0x00FFFFFF,
                  int watchdogPasses = kDefaultWatchdogPasses);
    ~ScreenHarness();
    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    // The step of pass `pass` (1 is the first present); the same step on every call.
    ScreenStep& at(int pass);

    // Raises g_bScreenRun, clears the port's stop flag and runs the screen; passes count on
    // across runs. Returns its result, or 0 when the watchdog ended it.
    std::int32_t run(SCREEN_FUNC screen);

    int passes() const { return passes_; }
    bool watchdogTripped() const { return tripped_; }
    const std::vector<platform::Canvas>& snapshots() const { return snapshots_; }
    platform::Canvas& canvas() { return port_.canvas; }
    platform::PanelSink& sink() { return sink_; }
    const RecordingTone& tone() const { return tone_; }
    const RecordingSleeper& sleeper() const { return sleeper_; }

private:
    class Sink final : public platform::PanelSink {
    public:
        explicit Sink(ScreenHarness& harness) : harness_(harness) {}
        bool present(const platform::Canvas& canvas, int sourceWidth, int sourceHeight,
                     const platform::PanelPlacement& placement) override;

    private:
        ScreenHarness& harness_;
    };

    void pass(const platform::Canvas& canvas);

    LCD_PORT& port_;
    int watchdogPasses_;
    Sink sink_{*this};
    RecordingTone tone_;
    RecordingSleeper sleeper_;
    std::map<int, ScreenStep> steps_;
    std::vector<platform::Canvas> snapshots_;
    int passes_ = 0;
    bool tripped_ = false;

    platform::Canvas savedCanvas_;
    platform::Canvas savedLayer_;
    PanelRect savedRect_;
    platform::PanelSink* savedTarget_;
    platform::Canvas* savedDC_;
    std::uint32_t savedWidth_;
    std::uint32_t savedHeight_;
};

}  // namespace testing_support
