/*
 * Turns a screen's own present calls into simulated time, so a script can drive it without real
 * waiting. run() calls the screen; its presents reach the sink installed in the port, which hands
 * them to pass(), and that counts the pass and plays the step stored under its number. The
 * constructor swaps the port's canvases and the drawing globals for test ones and the destructor
 * puts them back, so a step must be scripted before its pass comes.
 */
#include "tests/support/screen_harness.h"

#include <gtest/gtest.h>

#include <utility>

#include "lcd/display_cache.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_wake.h"
#include "lcd/tick_flags.h"
#include "screens/common/running_program.h"
#include "screens/common/toast.h"

namespace testing_support {

namespace {

// Thrown from the present hook to end a screen that outran the watchdog.
struct WatchdogExpired {};

// A function-local static is built on first use, so a namespace-scope ScreenStateReset in another
// source file can register whatever the order of static initialisation.
std::vector<void (*)()>& RegisteredResets() {
    static std::vector<void (*)()> resets;
    return resets;
}

void ResetRuntimeState() {
    ClearKeyQueue();
    g_Tick20ms = 0;
    g_Tick50ms = 0;
    g_Tick100ms = 0;
    g_Tick100msCount = 0;
    g_Tick200ms = 0;
    g_Tick500ms = 0;
    g_SecondTick = 0;
    g_MenuSecondTick = 0;
    g_SaveDelay = 0;
    g_bSnapshotOnExit = 0;
    g_ScreenIndex = 0;
    g_Language = 0;
    g_DisplayCache.fill(0);
    g_ToastMessage = 0;
    g_ToastType = 0;
    g_ToastCountdown = 0;
}

// Flags outside the mask keep their value, so one the screen has not yet cleared stays raised. A
// mask of kTick100ms | kSecondTick (4 + 32 = 36) sets g_Tick100ms, adds one to its count and sets
// both second flags.
void RaiseTicks(unsigned mask) {
    if ((mask & kTick20ms) != 0) g_Tick20ms = 1;
    if ((mask & kTick50ms) != 0) g_Tick50ms = 1;
    if ((mask & kTick100ms) != 0) {
        g_Tick100ms = 1;
        ++g_Tick100msCount;
    }
    if ((mask & kTick200ms) != 0) g_Tick200ms = 1;
    if ((mask & kTick500ms) != 0) g_Tick500ms = 1;
    if ((mask & kSecondTick) != 0) {
        g_SecondTick = 1;
        g_MenuSecondTick = 1;
    }
}

}  // namespace

void ResetScreenState() {
    ResetRuntimeState();
    // Program resets run last, in order of registration, so what they set in the shared state
    // stays.
    for (void (*reset)() : RegisteredResets()) reset();
}

ScreenStep& ScreenStep::key(std::uint8_t code) {
    keys_.push_back(code);
    return *this;
}

ScreenStep& ScreenStep::keys(std::initializer_list<std::uint8_t> codes) {
    keys_.insert(keys_.end(), codes);
    return *this;
}

ScreenStep& ScreenStep::ticks(unsigned mask) {
    // Masks from several calls add up; naming a flag twice still raises it once.
    ticks_ |= mask;
    return *this;
}

ScreenStep& ScreenStep::then(std::function<void()> action) {
    actions_.push_back(std::move(action));
    return *this;
}

ScreenStep& ScreenStep::snapshot() {
    snapshot_ = true;
    return *this;
}

ScreenStep& ScreenStep::stopRun() {
    stop_ = true;
    return *this;
}

ScreenStateReset::ScreenStateReset(void (*reset)()) { RegisteredResets().push_back(reset); }

ScreenHarness::ScreenHarness(LCD_PORT& port, bool (*present)(), int width, int height, platform::COLORREF fill,
                             int watchdogPasses)
    : port_(port),
      watchdogPasses_(watchdogPasses),
      savedCanvas_(std::move(port.canvas)),
      savedLayer_(std::move(port.layerCanvas)),
      savedRect_(port.panelRect),
      savedTarget_(port.presentTarget),
      savedDC_(g_pLcdDC),
      savedWidth_(g_LcdWidth),
      savedHeight_(g_LcdHeight) {
    // The initialisers have already moved the old canvases out and saved the globals, so nothing
    // is lost when they are replaced below.
    ResetScreenState();
    port_.canvas = platform::Canvas(width, height, fill);
    port_.layerCanvas = platform::Canvas(width, height, fill);
    port_.panelRect = PanelRect{0, 0, width, height};
    port_.presentTarget = &sink_;
    port_.stopFlag = 0;
    g_pLcdDC = &port_.canvas;
    g_LcdWidth = static_cast<std::uint32_t>(width);
    g_LcdHeight = static_cast<std::uint32_t>(height);
    SetRunningProgram(&port_, present);
}

ScreenHarness::~ScreenHarness() {
    for (const auto& [number, step] : steps_) {
        // With a step at pass 5 and a screen that ended after pass 3, 5 > 3 reports the step as
        // never played.
        if (number > passes_) {
            ADD_FAILURE() << "the screen ended after pass " << passes_ << ", before the step of pass " << number;
        }
    }
    g_bScreenRun = 0;
    SetRunningProgram(nullptr, nullptr);
    port_.stopFlag = 0;
    port_.presentTarget = savedTarget_;
    port_.panelRect = savedRect_;
    port_.canvas = std::move(savedCanvas_);
    port_.layerCanvas = std::move(savedLayer_);
    g_pLcdDC = savedDC_;
    g_LcdWidth = savedWidth_;
    g_LcdHeight = savedHeight_;
}

// Creates an empty step on first use. Map references survive later insertions, so a returned step
// stays good while others are added.
ScreenStep& ScreenHarness::at(int pass) { return steps_[pass]; }

std::int32_t ScreenHarness::run(SCREEN_FUNC screen) {
    g_bScreenRun = 1;
    port_.stopFlag = 0;
    try {
        return screen();
    } catch (const WatchdogExpired&) {
        // The exception has unwound the screen and its present function; the failure was already
        // recorded in pass().
        return 0;
    }
}

bool ScreenHarness::Sink::present(const platform::Canvas& canvas, int, int, const platform::PanelPlacement&) {
    harness_.pass(canvas);
    return true;
}

void ScreenHarness::pass(const platform::Canvas& canvas) {
    // Each present is one step of simulated time: the screen must not wait after it.
    WakeScreen();
    ++passes_;
    // With a limit of 1000, pass 1000 still plays its step; pass 1001 fails the test and throws
    // before any step is looked up.
    if (passes_ > watchdogPasses_) {
        tripped_ = true;
        ADD_FAILURE() << "the screen did not end within " << watchdogPasses_ << " passes";
        throw WatchdogExpired{};
    }
    const auto found = steps_.find(passes_);
    if (found == steps_.end()) return;
    const ScreenStep& step = found->second;
    if (step.snapshot_) snapshots_.push_back(canvas);
    for (std::uint8_t code : step.keys_) PushKey(code);
    RaiseTicks(step.ticks_);
    // An action may script later passes through at(), but must not add actions to this same step,
    // whose list is being walked.
    for (const auto& action : step.actions_) action();
    if (step.stop_) g_bScreenRun = 0;
}

}  // namespace testing_support
