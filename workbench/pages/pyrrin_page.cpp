#include "screens/hotair617/hotair617_program.h"
#include "workbench/pages/page_keys.h"
#include "workbench/pages/page_rows.h"

using namespace page_keys;

namespace {

// Clicks only: the station's page has no repeat. Its knob push takes the picture's height.
constexpr PageKey Push(int id, const KnobCodes& k, int x, int y) {
    PageKey key = KnobPush(id, k, x, y);
    key.imageHeight = 0;
    return key;
}

constexpr PageKey kKeys[] = {
    SoftKey(1017, "Fun1", 1, 0, 18, 176),  SoftKey(1018, "Fun2", 3, 0, 87, 176), SoftKey(1019, "Fun3", 5, 0, 156, 176),
    SoftKey(1020, "Fun4", 7, 0, 225, 176), KnobLeft(1091, kKnob1, 105, 222),     Push(1092, kKnob1, 124, 224),
    KnobRight(1093, kKnob1, 167, 222),     KnobLeft(1094, kKnob2, 195, 222),     Push(1095, kKnob2, 214, 224),
    KnobRight(1096, kKnob2, 257, 222),
};

}  // namespace

// Shares the switch with the cable page: choosing either pauses the other's program.
const DevicePage& PyrrinPageRow() {
    static const DevicePage row = [] {
        DevicePage page = FramedPage(4, "pyrrin", "CDialogPyrrin", 153, "Pyrrin", HotAir617Program, kKeys);
        page.loop = PageLoop::kPaged;
        page.repeat = KeyRepeat::kNone;
        page.repeatMs = 0;
        return page;
    }();
    return row;
}
