/*
 * Runs the setup list: one key moves the selection, one steps the selected value, and only the
 * rows concerned are repainted unless the language changed. The selection is kept at file level
 * and entry does not reset it, so the list reopens on the row it was left on until
 * KalderCableResetSetup is called.
 */
#include "screens/kaldercable/user_setup.h"

#include <cstring>

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "screens/common/centred_text.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/setup_walk.h"
#include "screens/common/text_use.h"
#include "screens/kaldercable/setup_rows.h"
#include "screens/kaldercable/texts.h"

namespace {

using kaldercable::Text;
using kaldercable::TextOf;

constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kHeader = 0x4A49;
constexpr std::uint16_t kKeyBand = 0x39E9;
constexpr std::uint16_t kEdges[3] = {0x0042, 0x0083, 0x00C5};
constexpr int kQuarterTurn = 5;
constexpr int kMirrorLeftRight = 2;

SetupWalk g_walk;

void DrawKeyBand() {
    // Two edges of three lines each, 290..292 and 317..319, enclose the 24 lines of the band at
    // 293..316.
    for (std::uint16_t i = 0; i < 3; ++i) {
        LcdHLine565(0, static_cast<std::uint16_t>(290 + i), 240, kEdges[i]);
        LcdHLine565(0, static_cast<std::uint16_t>(317 + i), 240, kEdges[i]);
    }
    LcdFill565(0, 293, 240, 24, kKeyBand);
    GfxAlphaIcon565(4, 298, g_KalderCableKeyArrow, kWhite, kKeyBand, 0);
    GfxAlphaIcon565(84, 298, g_KalderCableKeyArrow, kWhite, kKeyBand, kQuarterTurn);
    GfxAlphaIcon565(174, 298, g_KalderCableKeyArrow, kWhite, kKeyBand, kMirrorLeftRight);
    UseText(2, 5, kWhite, kKeyBand);
    for (std::size_t key = 0; key < 3; ++key) {
        // The texts start at x 24, 114 and 204. The index walks the enumeration, so kKeyQuit,
        // kKeyItem and kKeyModi must stay adjacent and in this order.
        GfxText565(static_cast<std::uint16_t>(24 + 90 * key), 298, TextOf(Text::kKeyQuit, key));
    }
}

void KalderCableSetupLayout() {
    LcdFill565(0, 0, 240, 30, kHeader);
    const char* title = TextOf(Text::kSetupTitle);
    UseText(2, 5, kWhite, kHeader);
    GfxText565(CentredTextLeft(120, std::strlen(title), 8), 7, title);
    GfxAlphaIcon565(16, 7, g_KalderCableSetupIcon, kWhite, kHeader, 0);
    // Clears 30..289, from the header's end to the key band, so the rows must be drawn afterwards.
    LcdFill565(0, 30, 240, 260, 0x0000);
    DrawKeyBand();
    for (std::int32_t row = 0; row <= kCableSetupLastRow; ++row) KalderCableSetupItem(row, row == g_walk.row);
}

void Walk() {
    // Saved first because the step overwrites g_walk.row.
    const std::int32_t from = g_walk.row;
    StepSetupWalk(g_walk, kCableSetupLastRow);
    KalderCableSetupItem(from, false);
    // Drawn second, so a step that ends on the same row still leaves it marked.
    KalderCableSetupItem(g_walk.row, true);
}

void Modi() {
    // Title, key texts and row names all depend on the language, so a change repaints everything;
    // otherwise the selected row is enough.
    if (KalderCableSetupModi(g_walk.row)) {
        KalderCableSetupLayout();
    } else {
        KalderCableSetupItem(g_walk.row, true);
    }
}

}  // namespace

void KalderCableResetSetup() { g_walk = SetupWalk{}; }

std::int32_t KalderCableUserSetup() {
    KalderCableSetupLayout();
    for (;;) {
        switch (PopKey()) {
            // A click and a hold of the same key do the same thing.
            case KEY_F1:
            case KEY_F1_HOLD: return 0;
            case KEY_F2:
            case KEY_F2_HOLD: Walk(); break;
            case KEY_F3:
            case KEY_F3_HOLD: Modi(); break;
            default: break;
        }
        PresentLcdKalderCable();
        if (ScreenMustLeave(g_LcdPortKalderCable)) return 0;
    }
}
