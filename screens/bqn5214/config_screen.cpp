/*
 * Runs the Config screen: it draws the panel once, then each pass of the loop serves the clock
 * tick, takes one key, presents the panel and checks whether to leave. The selected item is held
 * in the screen state and not in the loop, and it is brought into range before each use. A move
 * repaints two rows and the help line.
 */
#include "screens/bqn5214/config_screen.h"

#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/bqn5214_screen_state.h"
#include "screens/bqn5214/config_items.h"
#include "screens/bqn5214/config_layout.h"
#include "screens/bqn5214/held_soft_key.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"

namespace {

using namespace bqn5214;

// Up (-1) or down (+1) the list; at either end it stays, with an extra beep.
void MoveSelection(std::int32_t step) {
    const std::int32_t from = BoundedConfigItem(g_BQN5214State.configItem);
    const std::int32_t to = from + step;
    // From item 0 a step up gives -1, and from item 5 a step down gives 6, the version row. In
    // both cases nothing is redrawn, and this beep adds to the one at the end.
    if (to < 0 || to >= kConfigSelectableCount) {
        KeyBeep();
    } else {
        DrawConfigItem(from, false);
        g_BQN5214State.configItem = to;
        DrawConfigItem(to, true);
        DrawConfigHelp(to);
    }
    KeyBeep();
}

void ChangeSelected(bool up) {
    const std::int32_t item = BoundedConfigItem(g_BQN5214State.configItem);
    ChangeConfigSetting(item, up);
    // A new language changes the labels, the help line and the key captions, so the whole panel is
    // drawn again. That wipes the clock, which comes back with the next second tick.
    if (item == kConfigLanguage) {
        DrawConfig(item);
    } else {
        DrawConfigItem(item, true);
    }
    KeyBeep();
}

}  // namespace

std::int32_t BQN5214ConfigScreen() {
    g_BQN5214State.configItem = BoundedConfigItem(g_BQN5214State.configItem);
    DrawConfig(g_BQN5214State.configItem);
    for (;;) {
        if (TakeTick(g_SecondTick)) DrawConfigClock();
        const std::uint8_t key = PopKey();
        switch (key) {
            case KEY_F1:
            case KEY_KNOB1_LEFT: MoveSelection(-1); break;
            case KEY_F2:
            case KEY_KNOB1_RIGHT: MoveSelection(1); break;
            case KEY_F3:
            case KEY_KNOB2_RIGHT: ChangeSelected(true); break;
            case KEY_F4:
            case KEY_KNOB2_LEFT: ChangeSelected(false); break;
            case KEY_F5: return SCREEN_RET_MENU;
            default:
                if (const auto held = HeldSoftKeyResult(key)) return *held;
                break;
        }
        PresentLcdBQN5214();
        if (ScreenMustLeave(g_LcdPortBQN5214)) return 0;
    }
}
