#include <gtest/gtest.h>

#include "platform/msvc_random.h"

namespace {

// The first values of the Microsoft C runtime's rand() after srand(1) (or no srand at all).
TEST(MsvcRandom, ReproducesTheRuntimeSequence) {
    platform::MsvcRandom r;
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int e : expected) EXPECT_EQ(r.next(), e);
    r.seed(1);
    EXPECT_EQ(r.next(), 41);
}

TEST(MsvcRandom, StaysWithinRandMax) {
    platform::MsvcRandom r(12345);
    for (int i = 0; i < 100000; ++i) {
        const int v = r.next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, platform::MsvcRandom::kRandMax);
    }
}

}  // namespace
