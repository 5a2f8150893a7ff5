/*
 * Holds the table of device pages and the lookups over it. The lookups return pointers into the
 * table or into a page's keys, never copies, and null when nothing matches.
 */
#include "workbench/device_pages.h"

#include <array>

#include "workbench/pages/page_keys.h"
#include "workbench/pages/page_rows.h"

std::span<const DevicePage> DevicePages() {
    // Built once, on the first call, and kept until the program ends, so references to rows stay
    // valid.
    static const std::array pages{Fenn48PageRow(),  BQN5214PageRow(), OsselPageRow(),  LCD6240PageRow(),
                                  DrellPageRow(),   BrannPageRow(),   PyrrinPageRow(), KalderCablePageRow()};
    return pages;
}

const DevicePage* DevicePageAt(int index) {
    for (const DevicePage& page : DevicePages()) {
        // Compares the stored index; the position in the array plays no part.
        if (page.index == index) return &page;
    }
    return nullptr;
}

const PageKey* PageKeyById(const DevicePage& page, int controlId) {
    for (const PageKey& key : page.keys) {
        if (key.controlId == controlId) return &key;
    }
    return nullptr;
}

const PageKey* KnobTurnKey(const DevicePage& page, const PageKey& over, bool up) {
    for (const page_keys::KnobCodes& knob : {page_keys::kKnob1, page_keys::kKnob2}) {
        // Any of a knob's three keys identifies it: over the push key of kKnob2, up gives the key
        // whose click code is kKnob2.rightClick.
        if (over.clickCode != knob.leftClick && over.clickCode != knob.pushClick && over.clickCode != knob.rightClick)
            continue;
        const std::uint8_t turn = up ? knob.rightClick : knob.leftClick;
        for (const PageKey& key : page.keys) {
            if (key.clickCode == turn) return &key;
        }
    }
    return nullptr;
}
