/*
 * Checks that BurnPlanOf derives the burn start address and the f40x flag from the box type.
 */
#include "link/device_burn_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

namespace {

TEST(BurnPlanOf, StartAndSequenceByBoxType) {
    // 0x401 and 0x408 set the flag while 0x403 between them does not, so it cannot be decided by
    // one unbroken range of types.
    const struct {
        std::uint32_t type;
        bool f40x;
        std::uint32_t address;
    } cases[] = {
        {0x401, true, 0x08008000}, {0x408, true, 0x08008000},  {0x403, false, 0x08006000},
        {0x436, false, 0x08006000}, {0x102, false, 0x08005000}, {0xC100, false, 0x08004000},
        {0x113, false, 0x08004000},
    };
    for (const auto& c : cases) {
        const BurnPlan plan = BurnPlanOf(c.type);
        EXPECT_EQ(plan.f40x, c.f40x) << std::hex << c.type;
        EXPECT_EQ(plan.address, c.address) << std::hex << c.type;
    }
}

}  // namespace
