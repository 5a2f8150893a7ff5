#pragma once

#include <cstdint>

// The fields of the "Iron Sta" GUI in its two layouts: segment rings, and large digits.
namespace station826 {

enum StatusField : int {
    kFieldTemp1 = 0,
    kFieldTemp2 = 1,
    kFieldSetTemp1 = 4,
    kFieldSetTemp2 = 5,
    kFieldPresets1 = 6,
    kFieldPresets2 = 7,
    kFieldSlider1 = 8,
    kFieldSlider2 = 9,
    kFieldSound = 10,
    kFieldClock = 11,
    kFieldScale = 12,
    kFieldModeMarks = 13,
    kFieldCount = 14,
};

// The layout's static picture, its caches reset and every field drawn.
void Station826DrawStatusLayout();
void Station826DrawStatusLayoutB();
// Fields other than those listed draw nothing.
void Station826DrawStatusField(int field);
void Station826DrawStatusFieldB(int field);
// One pass's tick and state work.
void Station826StatusUpdate();
void Station826StatusUpdateB();

}  // namespace station826
