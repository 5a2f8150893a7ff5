/*
 * Runs the main menu: knobs move the highlight, any of the five soft keys confirms it, and the
 * highlighted tile's name blinks on its own tick. g_MenuSelection carries the highlight between
 * passes and is copied to g_ScreenIndex and saved on a choice.
 */
#include "screens/6240/main_menu.h"

#include "lcd/beep.h"
#include "lcd/display_ports.h"
#include "lcd/hardware_hooks.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "screens/6240/texts.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"

namespace {

constexpr std::uint32_t kBlinkOff = 0xFFFFFF;  // white on the white ground
constexpr std::uint32_t kBlinkOn = 0x0000FF;

void MoveHighlight(std::size_t to) {
    // The old tile has to be cleared while g_MenuSelection still names it.
    Supply6240DrawMenuTile(g_MenuSelection, false);
    g_MenuSelection = static_cast<std::uint16_t>(to);
    Supply6240DrawMenuTile(to, true);
    KeyBeep();
}

}  // namespace

std::int32_t Supply6240MainMenu() {
    constexpr std::size_t tiles = supply6240::kMenuTileCount;
    ClearKeyQueue();
    // Comes before any key is served, as it brings a selection above 5 back to 0 and the moves
    // below start from that value.
    Supply6240DrawMenu();
    bool blinkOn = false;
    for (;;) {
        g_Tick100ms = 0;
        if (TakeTick(g_MenuSecondTick)) {
            Supply6240DrawMenuName(g_MenuSelection, blinkOn ? kBlinkOn : kBlinkOff);
            blinkOn = !blinkOn;
        }
        switch (PopKey()) {
            case KEY_F1:
            case KEY_F2:
            case KEY_F3:
            case KEY_F4:
            case KEY_F5:
                g_ScreenIndex = g_MenuSelection.load();
                SaveSettingsHook();
                return g_ScreenIndex;
            case KEY_KNOB1_RIGHT:
            case KEY_KNOB2_RIGHT:
                MoveHighlight((g_MenuSelection + 1) % tiles);
                break;
            case KEY_KNOB1_LEFT:
            case KEY_KNOB2_LEFT:
                // Adding the tile count first keeps the unsigned sum from wrapping: from tile 0 it
                // gives (0 + 6 - 1) % 6 = 5, where 0 - 1 would wrap and end on tile 3.
                MoveHighlight((g_MenuSelection + tiles - 1) % tiles);
                break;
            default:
                break;
        }
        PresentLcd6240();
        if (ScreenMustLeave(g_LcdPort6240)) {
            g_Language = 0;
            return 0;
        }
    }
}
