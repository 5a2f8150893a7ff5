/*
 * Lists the page's keys and joins them with BQN5214Program in a row that is built on the first
 * call and returned by reference from then on.
 */
#include "screens/bqn5214/bqn5214_program.h"
#include "workbench/pages/page_keys.h"
#include "workbench/pages/page_rows.h"

using namespace page_keys;

namespace {

// Each soft key's hold code is its click code plus one, so F3 has 5 and 6.
constexpr PageKey kKeys[] = {
    SoftKey(2010, "F1", 1, 2, 16, 171),   SoftKey(2011, "F2", 3, 4, 87, 171),  SoftKey(2012, "F3", 5, 6, 158, 171),
    SoftKey(2013, "F4", 7, 8, 229, 171),  SoftKey(2014, "F5", 9, 10, 310, 171), SoftKey(2021, "F6", 11, 12, 310, 232),
    KnobLeft(2019, kKnob1, 298, 21),      KnobPush(2018, kKnob1, 317, 23),     KnobRight(2020, kKnob1, 360, 21),
    KnobLeft(2016, kKnob2, 298, 92),      KnobPush(2015, kKnob2, 317, 94),     KnobRight(2017, kKnob2, 360, 92),
};

}  // namespace

const DevicePage& BQN5214PageRow() {
    static const DevicePage row = FramedPage(7, "bqn5214", "CDialogBQN5214", 216, "BQN5214D", BQN5214Program, kKeys);
    return row;
}
