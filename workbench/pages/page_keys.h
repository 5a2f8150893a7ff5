#pragma once

#include "workbench/device_pages.h"

// The key pictures, the knob codes and the frame the 480 x 320 pages share.
namespace page_keys {

constexpr int kSoftKeyImage = 158;
constexpr int kKnobPushImage = 183;
constexpr int kKnobLeftImage = 184;
constexpr int kKnobRightImage = 185;
constexpr int kSmallKeyImage = 182;  // the Brann and cable pages' keys
constexpr int kDevicePicture = 174;  // the cable, 328 x 590

// Knob 1 (the upper) and knob 2 (the lower): left, push, right click and hold codes.
struct KnobCodes {
    std::uint8_t leftClick, pushClick, rightClick, leftHold, pushHold, rightHold;
};
constexpr KnobCodes kKnob1{22, 23, 21, 22, 24, 21};
constexpr KnobCodes kKnob2{26, 27, 25, 26, 28, 25};

constexpr PageKey SoftKey(int id, const char* label, std::uint8_t click, std::uint8_t hold, int x, int y, int w = 50,
                          int h = 14) {
    return {id, label, click, hold, {x, y, w, h}, kSoftKeyImage, 100, 0, true};
}

// A knob's three buttons from the top-left corner of its left one, 19 x 44, 43 x 39, 19 x 44.
constexpr PageKey KnobLeft(int id, const KnobCodes& k, int x, int y) {
    return {id, "", k.leftClick, k.leftHold, {x, y, 19, 44}, kKnobLeftImage, 40, 115, true};
}
constexpr PageKey KnobPush(int id, const KnobCodes& k, int x, int y) {
    return {id, "", k.pushClick, k.pushHold, {x, y, 43, 39}, kKnobPushImage, 90, 90, true};
}
constexpr PageKey KnobRight(int id, const KnobCodes& k, int x, int y) {
    return {id, "", k.rightClick, k.rightHold, {x, y, 19, 44}, kKnobRightImage, 40, 115, true};
}

constexpr DialogRect kPageTemplate{0, 0, 540, 288};
constexpr std::uint32_t kRepeatMs = 500;

// The 480 x 320 pages: the panel black, a sunken frame round it and a bump edge round all.
constexpr PagePaint kFramedPanel{{20, 10, 500, 330}, 0x000000, PixelRect{18, 8, 502, 332}, PixelRect{10, 0, 510, 550}, 0};

// A 480 x 320 page: the panel at (20,10) in its frame, the keys repeating their hold.
inline DevicePage FramedPage(int index, const char* name, const char* className, std::uint32_t dialogId,
                             const char* caption, const ScreenProgram& (*program)(), std::span<const PageKey> keys) {
    return {.index = index,
            .name = name,
            .className = className,
            .dialogId = dialogId,
            .caption = caption,
            .program = program,
            .templateSize = kPageTemplate,
            .panelX = 20,
            .panelY = 10,
            .keys = keys,
            .repeat = KeyRepeat::kRepeating,
            .repeatMs = kRepeatMs,
            .paint = kFramedPanel};
}

}  // namespace page_keys
