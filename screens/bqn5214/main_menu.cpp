/*
 * Runs the main menu: the knobs move the highlight, and a soft key or a knob push puts the
 * highlighted tile's number in g_ScreenIndex and returns 0. F1 to F5 have no tiles of their own
 * here. The selection is held in the screen state, where the drawing helpers read it.
 */
#include "screens/bqn5214/main_menu.h"

#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/bqn5214_screen_state.h"
#include "screens/bqn5214/clock_readout.h"
#include "screens/bqn5214/held_soft_key.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/texts.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"

namespace {

using namespace bqn5214;

constexpr std::uint16_t kHeader = 0x0215;

void MoveHighlight(std::uint16_t to) {
    // The old tile has to be redrawn before the selection is overwritten, as its number is kept
    // nowhere else.
    BQN5214DrawMenuTile(g_BQN5214State.menuSelection, false);
    g_BQN5214State.menuSelection = to;
    BQN5214DrawMenuTile(to, true);
    KeyBeep();
}

void DrawClockAndBlink(bool red) {
    DrawClock565(ClockForm::kWithSeconds, kMenuClockX, 10, kWhite, kHeader);
    BQN5214DrawMenuName(g_BQN5214State.menuSelection, red ? kRed : kWhite);
}

}  // namespace

std::int32_t BQN5214MainMenu() {
    constexpr auto tiles = static_cast<std::uint16_t>(kMenuTileCount);
    BQN5214DrawMenu();
    bool red = false;
    for (;;) {
        // Nothing in this loop runs on the 100 ms tick, so its flag is just cleared.
        g_Tick100ms = 0;
        if (TakeTick(g_MenuSecondTick)) {
            DrawClockAndBlink(red);
            // The name changes colour once per tick, so a full white and red cycle takes two.
            red = !red;
        }
        const std::uint8_t key = PopKey();
        switch (key) {
            case KEY_KNOB1_RIGHT:
            case KEY_KNOB2_RIGHT:
                MoveHighlight(static_cast<std::uint16_t>((g_BQN5214State.menuSelection + 1) % tiles));
                break;
            case KEY_KNOB1_LEFT:
            case KEY_KNOB2_LEFT:
                // Adding the tile count first keeps the sum from going below zero: with 6 tiles,
                // going left from 0 gives (0 + 6 - 1) % 6 = 5.
                MoveHighlight(static_cast<std::uint16_t>((g_BQN5214State.menuSelection + tiles - 1) % tiles));
                break;
            case KEY_F1:
            case KEY_F2:
            case KEY_F3:
            case KEY_F4:
            case KEY_F5:
            case KEY_KNOB1_PUSH:
            case KEY_KNOB2_PUSH: g_ScreenIndex = g_BQN5214State.menuSelection; return 0;
            default:
                if (const auto held = HeldSoftKeyResult(key)) return *held;
                break;
        }
        PresentLcdBQN5214();
        if (ScreenMustLeave(g_LcdPortBQN5214)) return 0;
    }
}
