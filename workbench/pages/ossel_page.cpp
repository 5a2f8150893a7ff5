/*
 * Lists the page's keys and joins them with OsselProgram in a framed row, built once on the first
 * call.
 */
#include "screens/ossel/ossel_program.h"
#include "workbench/pages/page_keys.h"
#include "workbench/pages/page_rows.h"

using namespace page_keys;

namespace {

// Ids do not follow the keys' places: F5 is 1152, and knob 1's push, 1153, comes before its left
// turn, 1154.
constexpr PageKey kKeys[] = {
    SoftKey(1145, "F1", 1, 2, 16, 171),  SoftKey(1146, "F2", 3, 4, 69, 171), SoftKey(1147, "F3", 5, 6, 122, 171),
    SoftKey(1148, "F4", 7, 8, 175, 171), SoftKey(1152, "F5", 9, 10, 228, 171),
    KnobLeft(1154, kKnob1, 193, 211),    KnobPush(1153, kKnob1, 212, 213),   KnobRight(1155, kKnob1, 255, 211),
    KnobLeft(1149, kKnob2, 89, 211),     KnobPush(1150, kKnob2, 108, 213),   KnobRight(1151, kKnob2, 151, 211),
};

}  // namespace

const DevicePage& OsselPageRow() {
    static const DevicePage row = FramedPage(8, "ossel", "CDialogOssel", 192, "Ossel", OsselProgram, kKeys);
    return row;
}
