/*
 * Describes the Drell page as data: its own larger key shapes, one frame and the row that joins
 * them with DrellProgram. Key codes come from the shared knob tables and from the soft keys' click
 * codes, and the row is built once, on the first call.
 */
#include "screens/drell/drell_program.h"
#include "workbench/pages/page_keys.h"
#include "workbench/pages/page_rows.h"

using namespace page_keys;

namespace {

// Larger than SoftKey's default of 50 x 14. F1 to F5 stand 93 units apart, which leaves 22 between
// them.
constexpr int kSoftKeyWidth = 71;
constexpr int kSoftKeyHeight = 18;

// The taller knob buttons of this page: 23 x 57 turns beside a 57 x 57 push.
constexpr PageKey Turn(int id, std::uint8_t code, int imageId, int x, int y) {
    // Click and hold share one code, so a turn held past the period and released over the key
    // pushes it twice.
    return {id, "", code, code, {x, y, 23, 57}, imageId, 40, 115, false};
}
constexpr PageKey Push(int id, std::uint8_t click, std::uint8_t hold, int x, int y) {
    // A push tells the two apart: knob 1 held past the period pushes 24, then 23 when released
    // over the key.
    return {id, "", click, hold, {x, y, 57, 57}, kKnobPushImage, 90, 90, false};
}
constexpr PageKey Soft(int id, const char* label, std::uint8_t click, int x, int y) {
    // F7's click code 13 gives hold code 14, so the soft keys stay below the knob codes, which
    // start at 21.
    return SoftKey(id, label, click, static_cast<std::uint8_t>(click + 1), x, y, kSoftKeyWidth, kSoftKeyHeight);
}

// The knobs come before the soft keys, as the page declares them.
constexpr PageKey kKeys[] = {
    Turn(1189, kKnob1.leftClick, kKnobLeftImage, 510, 30),  Push(1188, kKnob1.pushClick, kKnob1.pushHold, 534, 30),
    Turn(1190, kKnob1.rightClick, kKnobRightImage, 592, 30), Turn(1192, kKnob2.leftClick, kKnobLeftImage, 511, 125),
    Push(1191, kKnob2.pushClick, kKnob2.pushHold, 535, 125), Turn(1193, kKnob2.rightClick, kKnobRightImage, 593, 125),
    Soft(1167, "F1", 1, 9, 253),    Soft(1168, "F2", 3, 102, 253),  Soft(1169, "F3", 5, 195, 253),
    Soft(1170, "F4", 7, 288, 253),  Soft(1171, "F5", 9, 381, 253),  Soft(1172, "F6", 11, 10, 281),
    Soft(1173, "F7", 13, 103, 281),
};

// Lies below the keys: its top is at 610 px, while the lowest soft keys end at 299 units, 598 px.
constexpr DialogRect kFrames[] = {{3, 305, 592, 36}};

}  // namespace

// A press held past the period pushes its hold code once.
const DevicePage& DrellPageRow() {
    // The template of 635 x 347 units comes to 1111 x 694 px.
    static const DevicePage row{.index = 3,
                                .name = "drell",
                                .className = "CDialogDrell",
                                .dialogId = 226,
                                .caption = "Drell",
                                .program = DrellProgram,
                                .templateSize = {0, 0, 635, 347},
                                .panelX = 10,
                                .panelY = 10,
                                .canvasFill = 0xC8C8C8,
                                .keys = kKeys,
                                .frames = kFrames,
                                .repeat = KeyRepeat::kOnce,
                                .repeatMs = 1000,
                                .paint = {{5, 5, 815, 495}, 0x202020, std::nullopt, std::nullopt, 0}};
    return row;
}
