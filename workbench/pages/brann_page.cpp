/*
 * Describes the Brann page as data: its keys, its two frames and the row that joins them with
 * BrannProgram. The row's loop value makes RunPageProgram choose the menu-first driver, and its
 * repeat value lets a held key push its hold code every period until the release.
 */
#include "screens/brann/brann_program.h"
#include "workbench/pages/brann_controls.h"
#include "workbench/pages/page_keys.h"
#include "workbench/pages/page_rows.h"

using namespace page_keys;

namespace {

// The small soft keys of the box; only F1 shows the hand.
constexpr PageKey Soft(int id, std::uint8_t click, int x, bool hand) {
    // The hold code is click + 1, so click codes go up in twos: F4 has 7 and 8. The sum is an int,
    // and without the cast the braces would reject it as narrowing.
    return {id, "", click, static_cast<std::uint8_t>(click + 1), {x, 155, 36, 15}, kSmallKeyImage, 72, 73, hand};
}

constexpr PageKey kKeys[] = {
    Soft(kBrannF1, 1, 22, true),       Soft(1119, 3, 71, false),        Soft(1120, 5, 120, false),
    Soft(kBrannF4, 7, 169, false),     KnobLeft(1127, kKnob1, 146, 204), KnobPush(1128, kKnob1, 166, 206),
    KnobRight(1129, kKnob1, 210, 204),
};

// In dialog units, unlike the pixel rectangle in paint: the inner frame becomes 30,24 to 371,290,
// which encloses the fill from 35,35 to 365,285.
constexpr DialogRect kFrames[] = {{5, 4, 220, 148}, {17, 12, 195, 133}};

}  // namespace

// The menu runs before every screen; the dark fill lies inside the inner frame.
const DevicePage& BrannPageRow() {
    static const DevicePage row{.index = 5,
                                .name = "brann",
                                .className = "CDialogBrann",
                                .dialogId = 189,
                                .caption = "BRANN",
                                .program = BrannProgram,
                                .loop = PageLoop::kMenuFirst,
                                .templateSize = kPageTemplate,
                                .panelX = 40,
                                .panelY = 40,
                                .canvasFill = 0xC8C8C8,
                                .whiteBackground = true,
                                .keys = kKeys,
                                .frames = kFrames,
                                .repeat = KeyRepeat::kRepeating,
                                .repeatMs = kRepeatMs,
                                .paint = {{35, 35, 365, 285}, 0x202020, std::nullopt, std::nullopt, 0}};
    return row;
}
