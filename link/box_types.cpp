/*
 * Maps a box type number to the row that says how that type is programmed. The rows are a constant
 * table sorted by type range, and the order is checked at compile time because the lookup is a
 * binary search. A type in no range gets a shared row of defaults.
 */
#include "link/box_types.h"

#include <algorithm>
#include <array>

#include "link/hid_records.h"

namespace {

constexpr std::uint32_t kF40xStart = 0x08008000;
constexpr std::uint32_t kLargeBootStart = 0x08006000;

// Fields a row leaves out take the defaults of BoxTypeRow: 0x404 names only its F40x entry, so it
// keeps 4096-byte pages, the Iap sequence and start 0x08004000. A new row must go in at its place
// by number.
constexpr std::array kRows{
    BoxTypeRow{.first = 0x72, .last = 0x79, .iapPage = 2048, .codeRomPage = 2048},
    BoxTypeRow{.first = 0x102,
               .last = 0x102,
               .iapPage = 1024,
               .codeRomPage = 1024,
               .burnStart = 0x08005000,
               .developerFilePadding = 1024,
               .dumpBase = 0x0800F800},
    BoxTypeRow{.first = 0x103, .last = 0x103, .iapPage = 1024, .codeRomPage = 1024},
    BoxTypeRow{.first = 0x105, .last = 0x119, .iapPage = 2048, .codeRomPage = 2048},
    BoxTypeRow{.first = 0x401,
               .last = 0x402,
               .burn = BurnSequence::IapF40x,
               .burnStart = kF40xStart,
               .f40xEntry = F40xEntry::Unlock},
    BoxTypeRow{.first = 0x403,
               .last = 0x403,
               .iapPage = 2048,
               .codeRomPage = 2048,
               .burnStart = kLargeBootStart,
               .developerFilePadding = 4096},
    BoxTypeRow{.first = 0x404, .last = 0x404, .f40xEntry = F40xEntry::Unlock},
    BoxTypeRow{.first = 0x405, .last = 0x405, .f40xEntry = F40xEntry::Kill},
    BoxTypeRow{.first = 0x406,
               .last = 0x406,
               .burn = BurnSequence::IapF40x,
               .burnStart = kF40xStart,
               .f40xEntry = F40xEntry::Unlock},
    BoxTypeRow{.first = 0x408,
               .last = 0x408,
               .burn = BurnSequence::IapF40x,
               .burnStart = kF40xStart,
               .f40xEntry = F40xEntry::Unlock},
    BoxTypeRow{.first = 0x413,
               .last = 0x413,
               .iapPage = 2048,
               .codeRomPage = 2048,
               .burnStart = kLargeBootStart,
               .developerFilePadding = 4096},
    BoxTypeRow{.first = 0x433,
               .last = 0x433,
               .iapPage = 2048,
               .codeRomPage = 2048,
               .burnStart = kLargeBootStart,
               .developerFilePadding = 4096,
               .dumpBase = 0x0803F800},
    BoxTypeRow{.first = 0x434, .last = 0x434, .iapPage = 2048, .codeRomPage = 2048, .burnStart = kLargeBootStart},
    BoxTypeRow{.first = 0x435, .last = 0x435, .iapPage = 2048, .burnStart = kLargeBootStart, .developerFilePadding = 4096},
    BoxTypeRow{.first = 0x436,
               .last = 0x436,
               .iapPage = 2048,
               .burnStart = kLargeBootStart,
               .developerFilePadding = 4096,
               .i2cOverHid = true},
    BoxTypeRow{.first = 0xC100,
               .last = 0xC100,
               .burn = BurnSequence::Reports512,
               .developerFilePadding = static_cast<std::uint32_t>(burn_report::kPageBytes)},
};

constexpr bool inTypeOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (kRows[i].first > kRows[i].last) return false;
        // Ranges may touch but not share a type: 0x102 followed by 0x103 passes, while a second
        // row starting at 0x102 would stop the build.
        if (i > 0 && kRows[i - 1].last >= kRows[i].first) return false;
    }
    return true;
}
static_assert(inTypeOrder(), "box type rows overlap or are out of order");

constexpr BoxTypeRow kDefaultRow{};

}  // namespace

const BoxTypeRow& BoxTypeOf(std::uint32_t boxType) {
    // Finds the first row whose last type is not below boxType. For 0x110 that is the row 0x105 to
    // 0x119, which contains it.
    const auto it =
        std::lower_bound(kRows.begin(), kRows.end(), boxType, [](const BoxTypeRow& row, std::uint32_t type) {
            return row.last < type;
        });
    // The row found may still start above the type: 0x104 also lands on the row from 0x105 and so
    // gets the defaults. A type above 0xC100 gives end(), which has to be tested before the row is
    // read. The returned reference is to static data and stays valid.
    return it != kRows.end() && it->first <= boxType ? *it : kDefaultRow;
}

// The default row is not part of the span.
std::span<const BoxTypeRow> BoxTypeRows() { return kRows; }
