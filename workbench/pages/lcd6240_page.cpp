/*
 * Lists the page's keys and joins them with Supply6240PageProgram in a framed row whose present is
 * shifted to meet the frame.
 */
#include "screens/6240/supply6240_program.h"
#include "workbench/pages/page_keys.h"
#include "workbench/pages/page_rows.h"

using namespace page_keys;

namespace {

// Here the knobs stand side by side, knob 1 on the right.
constexpr PageKey kKeys[] = {
    SoftKey(1156, "F1", 1, 2, 16, 171),  SoftKey(1157, "F2", 3, 4, 85, 171), SoftKey(1158, "F3", 5, 6, 154, 171),
    SoftKey(1159, "F4", 7, 8, 223, 171), SoftKey(1160, "F5", 9, 10, 122, 269),
    KnobLeft(1164, kKnob1, 186, 211),    KnobPush(1165, kKnob1, 205, 213),   KnobRight(1166, kKnob1, 248, 211),
    KnobLeft(1161, kKnob2, 20, 211),     KnobPush(1162, kKnob2, 39, 213),    KnobRight(1163, kKnob2, 82, 211),
};

}  // namespace

// The mirror's present puts the panel at (10,10); this page frames it at (20,10).
const DevicePage& LCD6240PageRow() {
    static const DevicePage row = [] {
        DevicePage page = FramedPage(9, "lcd6240", "CDialogLCD6240", 215, "LCD6240", Supply6240PageProgram, kKeys);
        // The present's x of 10 plus 10 gives 20, the left edge of the black fill in kFramedPanel.
        page.presentOffsetX = 10;
        return page;
    }();
    return row;
}
