#include "workbench/developer/dsi_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "tests/workbench/developer/fixture_file.h"

// This program's allocator can be told to fail: the allocations still allowed (-1: any
// number), and whether one was refused.
namespace {
thread_local long t_allocationsLeft = -1;
thread_local bool t_refused = false;
}  // namespace

void* operator new(std::size_t size) {
    if (t_allocationsLeft == 0) {
        t_refused = true;
        throw std::bad_alloc();
    }
    if (t_allocationsLeft > 0) --t_allocationsLeft;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace rec = DSI_PANEL_RECORD;

constexpr std::uint8_t kCallerByte = 0x5A;

// Allows `allowed` allocations on this thread, then refuses them until it goes out of scope.
class AllocationLimit {
public:
    explicit AllocationLimit(long allowed) {
        t_allocationsLeft = allowed;
        t_refused = false;
    }
    ~AllocationLimit() { t_allocationsLeft = -1; }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
};

TEST(DsiPanelMemory, RefusedMemoryGivesFalseAndLeavesTheRecord) {
    // Cells and a number text too long for a short string: each path that could allocate.
    std::string text = DeveloperFixture("decompiled_panel.dts");
    text.insert(text.find("\t\tphandle"), "\t\tqcom,mdss-dsi-init-delay-us = <0x0000000000000000000064>;\n");
    std::vector<std::uint8_t> whole(rec::kSize, kCallerByte);
    ASSERT_TRUE(ParseDsiPanel(text.data(), text.size(), whole.data()));
    ASSERT_EQ(ReadU16Le(&whole[rec::kInitDelayUs]), 100);

    const std::vector<std::uint8_t> untouched(rec::kSize, kCallerByte);
    for (long allowed = 0;; ++allowed) {
        std::vector<std::uint8_t> record = untouched;
        bool parsed = false;
        bool refused = false;
        {
            const AllocationLimit limit(allowed);
            parsed = ParseDsiPanel(text.data(), text.size(), record.data());
            refused = t_refused;
        }
        if (!refused) {
            EXPECT_TRUE(parsed);
            EXPECT_EQ(record, whole);
            break;
        }
        EXPECT_FALSE(parsed) << allowed;
        EXPECT_EQ(record, untouched) << allowed;
    }
}

}  // namespace
