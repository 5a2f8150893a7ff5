/*
 * Runs the Config screen: keys move a selection through the list or change the selected setting,
 * and only the affected rows are repainted. The selected item is kept between visits and bounded
 * again before use. Each pass refreshes the clock and header picture if needed, handles one key,
 * presents the panel and checks whether the screen must leave.
 */
#include "screens/6240/config_screen.h"

#include "lcd/display_ports.h"
#include "lcd/hardware_hooks.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/6240/config_items.h"
#include "screens/6240/config_layout.h"
#include "screens/6240/status_marks.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/toast.h"

// Visible outside this unit, so its value is not taken for granted and passes through
// BoundedConfigItem.
std::int32_t g_Supply6240ConfigItem = 0;

namespace {

// Up (-1) or down (+1) the list; at either end it stays, with an extra beep.
void MoveSelection(std::int32_t step) {
    const std::int32_t from = supply6240::BoundedConfigItem(g_Supply6240ConfigItem);
    const std::int32_t to = from + step;
    if (to < 0 || to >= supply6240::kConfigItemCount) {
        KeyBeep();
    } else {
        // The old row is drawn unselected before the index moves, so just one row is highlighted
        // afterwards.
        Supply6240DrawConfigItem(from, false);
        g_Supply6240ConfigItem = to;
        Supply6240DrawConfigItem(to, true);
    }
    KeyBeep();
}

void ChangeSelected(bool up) {
    const std::int32_t item = supply6240::BoundedConfigItem(g_Supply6240ConfigItem);
    supply6240::ChangeConfigSetting(item, up);
    // A new language changes every label, the title and the soft keys, so the whole panel is
    // drawn; other settings affect one row.
    if (item == supply6240::kConfigLanguage) {
        Supply6240DrawConfig(item);
    } else {
        Supply6240DrawConfigItem(item, true);
    }
    KeyBeep();
}

}  // namespace

std::int32_t Supply6240ConfigScreen() {
    ClearKeyQueue();
    g_ToastCountdown = 0;
    g_Supply6240ConfigItem = supply6240::BoundedConfigItem(g_Supply6240ConfigItem);
    Supply6240DrawConfig(g_Supply6240ConfigItem);
    // Remembers the state last drawn, so the picture is repainted only when it flips.
    bool indicated = Supply6240TIndicated();
    for (;;) {
        if (TakeTick(g_SecondTick)) Supply6240DrawConfigClock();
        if (Supply6240TIndicated() != indicated) {
            indicated = !indicated;
            Supply6240DrawConfigHeaderPicture(indicated);
        }
        switch (PopKey()) {
            case KEY_F1:
            case KEY_KNOB1_LEFT:
                MoveSelection(-1);
                break;
            case KEY_F2:
            case KEY_KNOB1_RIGHT:
                MoveSelection(1);
                break;
            case KEY_F3:
            case KEY_KNOB2_RIGHT:
                ChangeSelected(true);
                break;
            case KEY_F4:
            case KEY_KNOB2_LEFT:
                ChangeSelected(false);
                break;
            case KEY_F5:
                // Steps have already changed the shared settings; the hook is called once on
                // leaving with F5, not on each change.
                SaveSettingsHook();
                return SCREEN_RET_MENU;
            default:
                break;
        }
        PresentLcd6240();
        if (ScreenMustLeave(g_LcdPort6240)) return 0;
    }
}
