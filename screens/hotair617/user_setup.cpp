/*
 * Runs a key-driven settings page: it draws the whole layout once, then loops over the clock, one
 * key and the panel output until a key or ScreenMustLeave ends it. The selected row lives in
 * g_walk, which outlasts the call, so the page reopens on the row it was left on unless
 * HotAir617ResetSetup has run. Moving the selection repaints just the old and the new row; a full
 * redraw follows only when HotAir617SetupStep returns true.
 */
#include "screens/hotair617/user_setup.h"

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/clock_texts.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/setup_walk.h"
#include "screens/common/text_use.h"
#include "screens/hotair617/key_codes.h"
#include "screens/hotair617/setup_rows.h"
#include "screens/hotair617/texts.h"

namespace {

using hotair617::Text;
using hotair617::TextOf;

constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kInk = 0x2104;
constexpr std::uint16_t kPanelWidth = 480;
constexpr std::size_t kSoftKeyCount = 4;

SetupWalk g_walk;

// Reads g_walk.row to decide which row appears selected, so the row must be set before the call.
// The white fill covers the clock too, which returns with the next second tick.
void DrawLayout() {
    LcdFill565(0, 0, kPanelWidth, 320, kWhite);
    GfxAlphaIcon565(4, 2, g_HotAir617SetupHeader, kInk, kWhite, 0);
    UseText(2, 5, kInk, kWhite);
    GfxText565(50, 6, TextOf(Text::kSetupTitle));
    LcdHLine565(0, 29, kPanelWidth, kBlack);
    for (std::int32_t row = 0; row < kHotAirSetupRowCount; ++row) {
        LcdHLine565(40, static_cast<std::uint16_t>(66 + 32 * row), 400, 0xDEFB);
        LcdHLine565(40, static_cast<std::uint16_t>(67 + 32 * row), 400, 0xC618);
        HotAir617SetupItem(row, row == g_walk.row);
    }
    GfxAlphaIcon565(16, 300, g_HotAir617KeyQuit, kInk, kWhite, 0);
    GfxAlphaIcon565(136, 300, g_HotAir617KeyItem, kInk, kWhite, 0);
    // Set again because the rows are drawn in between and may have chosen another font or colour.
    UseText(2, 5, kInk, kWhite);
    for (std::size_t key = 0; key < kSoftKeyCount; ++key) {
        GfxText565(static_cast<std::uint16_t>(56 + 120 * key), 300, TextOf(Text::kKeyQuit, key));
    }
}

void DrawClock() {
    UseText(2, 5, kBlack, kWhite);
    GfxText565(410, 7,
               ClockTextWithSeconds(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded).data());
}

// The highlight is cleared while g_walk.row still names the old row. The caller keeps `row`
// between 0 and kHotAirSetupLastRow.
void MoveTo(std::int32_t row) {
    HotAir617SetupItem(g_walk.row, false);
    g_walk.row = row;
    HotAir617SetupItem(row, true);
}

void Walk() {
    // Kept because StepSetupWalk changes g_walk.row. The old row is painted plain first, so a walk
    // that stays on its row still ends with it selected.
    const std::int32_t from = g_walk.row;
    StepSetupWalk(g_walk, kHotAirSetupLastRow);
    HotAir617SetupItem(from, false);
    HotAir617SetupItem(g_walk.row, true);
}

void Step(std::int32_t step) {
    if (HotAir617SetupStep(g_walk.row, step)) {
        DrawLayout();
    } else {
        HotAir617SetupItem(g_walk.row, true);
    }
}

}  // namespace

void HotAir617ResetSetup() { g_walk = SetupWalk{}; }

std::int32_t HotAir617UserSetup() {
    DrawLayout();
    for (;;) {
        if (TakeTick(g_SecondTick)) DrawClock();
        switch (PopKey()) {
            case KEY_F1:
            case KEY_F1_HOLD: return 1;
            case KEY_F2:
            case KEY_F2_HOLD: Walk(); break;
            case KEY_F3:
            case KEY_F3_HOLD:
            case KEY_KNOB2_LEFT: Step(-1); break;
            case KEY_F4:
            case KEY_F4_HOLD:
            case KEY_KNOB2_RIGHT: Step(1); break;
            case KEY_KNOB1_RIGHT:
                // Knob 1 stops with a beep at either end of the list, while F2 leaves the choice
                // of the next row to StepSetupWalk.
                if (g_walk.row <= kHotAirSetupLastRow - 1) {
                    MoveTo(g_walk.row + 1);
                } else {
                    KeyBeep();
                }
                break;
            case KEY_KNOB1_LEFT:
                if (g_walk.row > 0) {
                    MoveTo(g_walk.row - 1);
                } else {
                    KeyBeep();
                }
                break;
            case KEY_HOTAIR_COOL: return 2;
            default: break;
        }
        PresentLcdPyrrin();
        if (ScreenMustLeave(g_LcdPortHotAir617)) return 0;
    }
}
