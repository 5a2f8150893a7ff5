/*
 * Paints a fixed picture once, then loops over the test readings, the keys and the panel update
 * until the screen must close. The loop writes new values to the shared readings but does not draw
 * them, so the large readouts keep the layout's literals.
 */
#include "screens/kaldercable/simple_screen.h"

#include <cstring>

#include "gfx/shaded_lines_565.h"
#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "screens/common/centred_text.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/screen_random.h"
#include "screens/common/text_use.h"
#include "screens/kaldercable/cable_marks.h"
#include "screens/kaldercable/texts.h"

namespace {

using kaldercable::Text;
using kaldercable::TextOf;

constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kBand = 0x4A69;

// The top bands, and the same mirrored at the bottom.
void DrawBands() {
    // The parts meet without a gap, 58 + 1 + 6 + 190 + 6 + 1 + 58 = 320 lines, so they replace the
    // whole previous picture and must be drawn before any text.
    LcdFill565(0, 0, 240, 58, kBand);
    LcdHLine565(0, 58, 240, 0x2965);
    LcdFill565(0, 59, 240, 6, 0xC618);
    LcdFill565(0, 65, 240, 190, kBlack);
    LcdFill565(0, 255, 240, 6, 0xC618);
    LcdHLine565(0, 261, 240, 0x2965);
    LcdFill565(0, 262, 240, 58, kBand);
}

void KalderCableSimpleLayout() {
    DrawBands();
    UseText(2, 5, kWhite, kBand);
    const char* title = TextOf(Text::kTitle);
    GfxText565(CentredTextLeft(120, std::strlen(title), 8), 8, title);
    GfxText565(CentredTextLeft(120, std::strlen("IN 15.2V"), 8), 40, "IN 15.2V");
    GfxGradientHLine565(30, 30, 180, 0);
    KalderCableBigText(40, 100, kWhite, "4.321V");
    KalderCableBigText(40, 150, kWhite, "0.985A");
    LcdHLine565(35, 209, 170, 0x79E2);
    LcdHLine565(35, 210, 170, 0xFBE4);
    LcdHLine565(35, 211, 170, 0x79E2);
    DrawKalderCableSpeaker(20, 230, kBlack, 0xC000);
    DrawKalderCableBottomKeys(296, kBand);
}

}  // namespace

std::int32_t KalderCableSimpleScreen() {
    KalderCableSimpleLayout();
    // Keys pressed before this screen appeared must not act on it.
    ClearKeyQueue();
    for (;;) {
        g_ClipTestVoltage = static_cast<std::uint16_t>(3000 + ScreenRandom().next() / 10);
        g_ClipTestCurrent = static_cast<std::uint16_t>(500 + ScreenRandom().next() / 100);
        // The tick is taken and its result ignored, as nothing here is timed by it.
        TakeTick(g_SecondTick);
        g_Tick200ms = 0;
        // Any other key is taken from the queue and dropped.
        if (PopKey() == KEY_F1_HOLD) return 0;
        PresentLcdKalderCable();
        if (ScreenMustLeave(g_LcdPortKalderCable)) return 0;
    }
}
