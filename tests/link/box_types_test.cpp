/*
 * Looks up box types by number and checks each property that the returned row gives. The types sit
 * at the first and last number of a run and just outside it, so a range that is one too wide or
 * too narrow fails. Unlisted types share one set of defaults: page 4096, the Iap sequence, and no
 * entry step, padding, dump base or I2C over HID.
 */
#include "link/box_types.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

namespace {

// The lookup at the edges of each run of types and between rows: a type one past a row takes
// the defaults, not its neighbour's.
TEST(BoxTypeOf, EachTypeFindsItsOwnRowOrTheDefaults) {
    const struct {
        std::uint32_t type;
        std::uint32_t iapPage;
        BurnSequence burn;
        F40xEntry entry;
        std::uint32_t developerPadding;
        std::uint32_t dumpBase;
        bool i2cOverHid;
    } cases[] = {
        {0x00, 4096, BurnSequence::Iap, F40xEntry::None, 0, 0, false},
        {0x71, 4096, BurnSequence::Iap, F40xEntry::None, 0, 0, false},
        {0x72, 2048, BurnSequence::Iap, F40xEntry::None, 0, 0, false},
        {0x79, 2048, BurnSequence::Iap, F40xEntry::None, 0, 0, false},
        {0x7A, 4096, BurnSequence::Iap, F40xEntry::None, 0, 0, false},
        {0x102, 1024, BurnSequence::Iap, F40xEntry::None, 1024, 0x0800F800, false},
        {0x104, 4096, BurnSequence::Iap, F40xEntry::None, 0, 0, false},
        {0x105, 2048, BurnSequence::Iap, F40xEntry::None, 0, 0, false},
        {0x119, 2048, BurnSequence::Iap, F40xEntry::None, 0, 0, false},
        {0x11A, 4096, BurnSequence::Iap, F40xEntry::None, 0, 0, false},
        {0x402, 4096, BurnSequence::IapF40x, F40xEntry::Unlock, 0, 0, false},
        {0x404, 4096, BurnSequence::Iap, F40xEntry::Unlock, 0, 0, false},
        {0x405, 4096, BurnSequence::Iap, F40xEntry::Kill, 0, 0, false},
        {0x407, 4096, BurnSequence::Iap, F40xEntry::None, 0, 0, false},
        {0x433, 2048, BurnSequence::Iap, F40xEntry::None, 4096, 0x0803F800, false},
        {0x436, 2048, BurnSequence::Iap, F40xEntry::None, 4096, 0, true},
        {0x437, 4096, BurnSequence::Iap, F40xEntry::None, 0, 0, false},
        {0xC100, 4096, BurnSequence::Reports512, F40xEntry::None, 4096, 0, false},
        {0xFFFFFFFF, 4096, BurnSequence::Iap, F40xEntry::None, 0, 0, false},
    };
    for (const auto& c : cases) {
        // An unknown type still yields a row, so callers can read it without a check.
        const BoxTypeRow& row = BoxTypeOf(c.type);
        EXPECT_EQ(row.iapPage, c.iapPage) << std::hex << c.type;
        EXPECT_EQ(row.burn, c.burn) << std::hex << c.type;
        EXPECT_EQ(row.f40xEntry, c.entry) << std::hex << c.type;
        EXPECT_EQ(row.developerFilePadding, c.developerPadding) << std::hex << c.type;
        EXPECT_EQ(row.dumpBase, c.dumpBase) << std::hex << c.type;
        EXPECT_EQ(row.i2cOverHid, c.i2cOverHid) << std::hex << c.type;
    }
}

}  // namespace
